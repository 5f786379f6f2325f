<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil">
<context>
    <name>AContextMenu</name>
    <message>
        <source>Cut</source>
        <translation>I-cut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyahin</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>I-paste</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Piliin lahat</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Tungkol</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Bersyon</translation>
    </message>
</context>
<context>
    <name>AccountDialog</name>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Na-update</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Ginawa</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Mag-log out</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsColumn</name>
    <message>
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Fast, modern, secure VPN channel</source>
        <translation>Mabilis, moderno, at ligtas na VPN channel</translation>
    </message>
    <message>
        <source>UDP - OpenVPN</source>
        <translation>UDP - OpenVPN</translation>
    </message>
    <message>
        <source>This usually offers the best combination of speed and security, but may not work on all networks</source>
        <translation>Karaniwang nagbibigay ng pinakamahusay na kombinasyon ng bilis at seguridad, pero maaaring hindi gumana sa lahat ng network</translation>
    </message>
    <message>
        <source>TCP - OpenVPN</source>
        <translation>TCP - OpenVPN</translation>
    </message>
    <message>
        <source>This is more likely to function on all types of networks, but might be slower than UDP</source>
        <translation>Mas malamang na gumana sa lahat ng uri ng network, pero maaaring mas mabagal kaysa sa UDP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Obtain DNS server address automatically</source>
        <translation>Awtomatikong kunin ang address ng DNS server</translation>
    </message>
    <message>
        <source>Use the following DNS server addresses</source>
        <translation>Gamitin ang mga sumusunod na address ng DNS server</translation>
    </message>
    <message>
        <source>Preffered DNS server</source>
        <translation>Pangunahing DNS server</translation>
    </message>
    <message>
        <source>Alternate DNS server</source>
        <translation>Alternatibong DNS server</translation>
    </message>
    <message>
        <source>Threat protection</source>
        <translation>Proteksyon laban sa banta</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Installation is not valid!</source>
        <translation>Hindi wasto ang pagkaka-install!</translation>
    </message>
    <message>
        <source>Cannot find usable network interfaces!</source>
        <translation>Walang makitang magagamit na network interface!</translation>
    </message>
    <message>
        <source>Settings are not writeable! Check config file!</source>
        <translation>Hindi maisulat ang mga setting! Suriin ang config file!</translation>
    </message>
    <message>
        <source>will be keep running in background</source>
        <translation>ay patuloy na tatakbo sa background</translation>
    </message>
</context>
<context>
    <name>ColorEditor</name>
    <message>
        <source>Hue</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Liwanag</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Color value</source>
        <translation>Halaga ng kulay</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselahin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <source>Server location</source>
        <translation>Lokasyon ng server</translation>
    </message>
    <message>
        <source>Choose a location</source>
        <translation>Pumili ng lokasyon</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Na-download</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Na-upload</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Kumokonekta...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Dinidiskonekta...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Muling kumokonekta...</translation>
    </message>
</context>
<context>
    <name>ConnectionState</name>
    <message>
        <source>Disconnected</source>
        <translation>Nadiskonekta</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Naghahanda</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Kumokonekta...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Nakakonekta</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Dinidiskonekta...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Muling kumokonekta...</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>May error!</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Hindi alam</translation>
    </message>
</context>
<context>
    <name>CriticalMessageWindow</name>
    <message>
        <source>Critical error, exiting (Click &apos;Show logs&apos; for details).</source>
        <translation>Kritikal na error, magsasara ang programa (i-click ang &quot;Ipakita ang mga log&quot; para sa mga detalye).</translation>
    </message>
    <message>
        <source>Show logs</source>
        <translation>Ipakita ang mga log</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Isara</translation>
    </message>
</context>
<context>
    <name>DnsController</name>
    <message>
        <source>DNS error: %1</source>
        <translation>Error sa DNS: %1</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Can&apos;t send the message. Please try again later.</source>
        <translation>Hindi maipadala ang mensahe. Pakisubukang muli mamaya.</translation>
    </message>
    <message>
        <source>I would like to</source>
        <translation>Gusto kong</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Mag-ulat ng bug</translation>
    </message>
    <message>
        <source>Send a suggestion</source>
        <translation>Magpadala ng mungkahi</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Pamagat</translation>
    </message>
    <message>
        <source>At least 3 characters</source>
        <translation>Hindi bababa sa 3 character</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Enter a valid email address</source>
        <translation>Maglagay ng wastong email address</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Paglalarawan</translation>
    </message>
    <message>
        <source>More than 10 characters</source>
        <translation>Higit sa 10 character</translation>
    </message>
    <message>
        <source>%1 of %2 characters</source>
        <translation>%1 sa %2 character</translation>
    </message>
    <message>
        <source>Attach logs</source>
        <translation>Ilakip ang mga log</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Ipadala</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Auto</source>
        <translation>Awtomatiko</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsColumn</name>
    <message>
        <source>Authentication</source>
        <translation>Pagpapatunay</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>Account ID</source>
        <translation>Account ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>I-update</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Na-update na</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Pagsisimula</translation>
    </message>
    <message>
        <source>Launch %1 on %2 startup</source>
        <translation>Buksan ang %1 sa pagsisimula ng %2</translation>
    </message>
    <message>
        <source>Connect to the last used location when %1 is launched</source>
        <translation>Kumonekta sa huling ginamit na lokasyon kapag binuksan ang %1</translation>
    </message>
    <message>
        <source>Re-establish VPN connection if disconnected or dropped</source>
        <translation>Muling ikonekta ang VPN kapag naputol o nawala</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Magsimulang naka-minimize</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Naka-disable</translation>
    </message>
    <message>
        <source>In the system tray</source>
        <translation>Sa system tray</translation>
    </message>
    <message>
        <source>In the taskbar</source>
        <translation>Sa taskbar</translation>
    </message>
    <message>
        <source>Kill switch</source>
        <translation>Kill switch</translation>
    </message>
    <message>
        <source>Enable Network lock (Internet kill switch). Available only for OpenVPN</source>
        <translation>I-enable ang Network lock (kill switch ng Internet). Para lang sa OpenVPN</translation>
    </message>
    <message>
        <source>Network Lock ensures your Internet traffic goes through %1 secure tunnel and stops all traffic if %1 disconnects unexpectedly</source>
        <translation>Tinitiyak ng Network Lock na dumadaan ang iyong Internet traffic sa ligtas na tunnel ng %1 at pinapahinto ang lahat ng traffic kapag biglang nadiskonekta ang %1</translation>
    </message>
    <message>
        <source>Allow access to local network devices such as shares printers</source>
        <translation>Payagan ang access sa mga device sa lokal na network gaya ng mga share at printer</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Iba pa</translation>
    </message>
    <message>
        <source>Automatically update application</source>
        <translation>Awtomatikong i-update ang application</translation>
    </message>
    <message>
        <source>Show notifications</source>
        <translation>Ipakita ang mga notification</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Wika</translation>
    </message>
    <message>
        <source>Scale (restart required)</source>
        <translation>Scale (kailangang i-restart)</translation>
    </message>
    <message>
        <source>ScrollBar policy</source>
        <translation>Scrollbar</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Awtomatiko</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Naka-off</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Naka-on</translation>
    </message>
    <message>
        <source>Show logs collected by application</source>
        <translation>Ipakita ang mga log na nakolekta ng application</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>Buksan ang folder ng mga log</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>Couldn&apos;t detect any system tray on this system.</source>
        <translation>Walang nakitang system tray sa sistemang ito.</translation>
    </message>
    <message>
        <source>Your installation is corrupted.</source>
        <translation>Sira ang iyong installation.</translation>
    </message>
</context>
<context>
    <name>KillSwitchController</name>
    <message>
        <source>Kill switch error: %1</source>
        <translation>Error sa kill switch: %1</translation>
    </message>
</context>
<context>
    <name>KillSwitchDialog</name>
    <message>
        <source>Killswitch event</source>
        <translation>Na-trigger ang kill switch</translation>
    </message>
    <message>
        <source>Connection to Internet is blocked</source>
        <translation>Naka-block ang koneksyon sa Internet</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Location</name>
    <message>
        <source>Not set</source>
        <translation>Hindi nakatakda</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buksan</translation>
    </message>
    <message>
        <source>Open the log folder</source>
        <translation>Buksan ang folder ng log</translation>
    </message>
    <message>
        <source>Autoscroll</source>
        <translation>Awtomatikong pag-scroll</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>The username or password is not correct</source>
        <translation>Mali ang username o password</translation>
    </message>
    <message>
        <source>Login to your account</source>
        <translation>Mag-log in sa iyong account</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Tandaan ako</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Mag-log in</translation>
    </message>
    <message>
        <source>No account?</source>
        <translation>Wala pang account?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Mag-sign up</translation>
    </message>
    <message>
        <source>Forgot password</source>
        <translation>Nakalimutan ang password</translation>
    </message>
</context>
<context>
    <name>LoginTextField</name>
    <message>
        <source>Hide password</source>
        <translation>Itago ang password</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Ipakita ang password</translation>
    </message>
</context>
<context>
    <name>MenuPanel</name>
    <message>
        <source>Expand menu</source>
        <translation>Palakihin ang menu</translation>
    </message>
    <message>
        <source>Collapse menu</source>
        <translation>Paliitin ang menu</translation>
    </message>
    <message>
        <source>Server list</source>
        <translation>Listahan ng server</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Mga Setting</translation>
    </message>
    <message>
        <source>Dark mode</source>
        <translation>Dark mode</translation>
    </message>
    <message>
        <source>Wide screen</source>
        <translation>Malapad na screen</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tungkol</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Umalis</translation>
    </message>
</context>
<context>
    <name>NBusyIndicator</name>
    <message>
        <source>Please wait</source>
        <translation>Pakihintay</translation>
    </message>
</context>
<context>
    <name>NDialog</name>
    <message>
        <source>Close</source>
        <translation>Isara</translation>
    </message>
</context>
<context>
    <name>NListItem</name>
    <message>
        <source>Remove from favourites</source>
        <translation>Alisin sa mga paborito</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Idagdag sa mga paborito</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>I-collapse</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>I-expand</translation>
    </message>
</context>
<context>
    <name>NNavigationPage</name>
    <message>
        <source>Back</source>
        <translation>Bumalik</translation>
    </message>
</context>
<context>
    <name>NTextMenu</name>
    <message>
        <source>Cut</source>
        <translation>I-cut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyahin</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>I-paste</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Piliin lahat</translation>
    </message>
</context>
<context>
    <name>NThemeWindow</name>
    <message>
        <source>Label 1</source>
        <translation>Label 1</translation>
    </message>
    <message>
        <source>Label 4</source>
        <translation>Label 4</translation>
    </message>
    <message>
        <source>Text field</source>
        <translation>Field ng teksto</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Item %1</translation>
    </message>
    <message>
        <source>Radio button 1</source>
        <translation>Radio button 1</translation>
    </message>
    <message>
        <source>Radio button 2</source>
        <translation>Radio button 2</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>Tab1</source>
        <translation>Tab1</translation>
    </message>
    <message>
        <source>Tab2</source>
        <translation>Tab2</translation>
    </message>
    <message>
        <source>Switch OFF</source>
        <translation>I-off</translation>
    </message>
    <message>
        <source>Switch ON</source>
        <translation>I-on</translation>
    </message>
</context>
<context>
    <name>NetworkApi</name>
    <message>
        <source>The server refused the login without giving a reason.</source>
        <translation>Tinanggihan ng server ang pag-login nang walang ibinigay na dahilan.</translation>
    </message>
    <message>
        <source>The server refused the message without giving a reason.</source>
        <translation>Tinanggihan ng server ang mensahe nang walang ibinigay na dahilan.</translation>
    </message>
</context>
<context>
    <name>NewVersionNotificationWindow</name>
    <message>
        <source>New version found.
Do you want to update to version %1?</source>
        <translation>May bagong bersyon.
Gusto mo bang mag-update sa bersyon %1?</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Laktawan</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>I-update</translation>
    </message>
</context>
<context>
    <name>OpenVpnClient</name>
    <message>
        <source>OpenVPN server is empty!</source>
        <translation>Walang nakalagay na OpenVPN server!</translation>
    </message>
    <message>
        <source>Error: Wrong Username/Password</source>
        <translation>Error: Maling username/password</translation>
    </message>
    <message>
        <source>Error: the user name or the password contains a line break</source>
        <translation>Error: may line break ang username o password</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Some packages are missing, please install.</source>
        <translation>May ilang package na kulang, pakiinstall ang mga ito.</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>KiB</source>
        <translation>KiB</translation>
    </message>
    <message>
        <source>MiB</source>
        <translation>MiB</translation>
    </message>
    <message>
        <source>GiB</source>
        <translation>GiB</translation>
    </message>
    <message>
        <source>TiB</source>
        <translation>TiB</translation>
    </message>
</context>
<context>
    <name>ServerListModel</name>
    <message>
        <source>Favorite Servers</source>
        <translation>Mga Paboritong Server</translation>
    </message>
    <message>
        <source>Recent Servers</source>
        <translation>Mga Kamakailang Server</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Maghanap</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Walang napili</translation>
    </message>
</context>
<context>
    <name>ServerListPage</name>
    <message>
        <source>Back</source>
        <translation>Bumalik</translation>
    </message>
    <message>
        <source>Server list</source>
        <translation>Listahan ng server</translation>
    </message>
    <message>
        <source>Search location</source>
        <translation>Maghanap ng lokasyon</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>I-clear ang paghahanap</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Inirerekomenda</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Lahat</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Kamakailan</translation>
    </message>
    <message>
        <source>No items to display</source>
        <translation>Walang maipapakitang item</translation>
    </message>
</context>
<context>
    <name>ServerListPanel</name>
    <message>
        <source>Serverlist</source>
        <translation>Listahan ng server</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Isara</translation>
    </message>
    <message>
        <source>Search location</source>
        <translation>Maghanap ng lokasyon</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Inirerekomenda</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Lahat</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Kamakailan</translation>
    </message>
    <message>
        <source>No items to display</source>
        <translation>Walang maipapakitang item</translation>
    </message>
</context>
<context>
    <name>ServerListRow</name>
    <message>
        <source>Remove from favorites</source>
        <translation>Alisin sa mga paborito</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Idagdag sa mga paborito</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>I-collapse</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Palawakin</translation>
    </message>
</context>
<context>
    <name>SettingsItem</name>
    <message>
        <source>Settings</source>
        <translation>Mga Setting</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Pangkalahatan</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Settings sections</source>
        <translation>Mga seksyon ng setting</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Bumalik</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Mga Setting</translation>
    </message>
</context>
<context>
    <name>SystemTray</name>
    <message>
        <source>Settings</source>
        <translation>Mga Setting</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Umalis</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Kumonekta</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Idiskonekta</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Nadiskonekta</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Nakakonekta</translation>
    </message>
</context>
<context>
    <name>ThemeEditorContent</name>
    <message>
        <source>Choose an image</source>
        <translation>Pumili ng larawan</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.svg)</source>
        <translation>Mga larawan (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Lahat ng file (*)</translation>
    </message>
</context>
<context>
    <name>ThemeEditorWindow</name>
    <message>
        <source>Theme editor</source>
        <translation>Editor ng tema</translation>
    </message>
    <message>
        <source>Cannot open the theme file &apos;%1&apos;</source>
        <translation>Hindi mabuksan ang file ng tema na &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot save the theme file &apos;%1&apos;</source>
        <translation>Hindi ma-save ang file ng tema na &apos;%1&apos;</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buksan</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>I-save</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>I-edit</translation>
    </message>
    <message>
        <source>Swap colors</source>
        <translation>Pagpalitin ang mga kulay</translation>
    </message>
    <message>
        <source>Copy from Light to Dark</source>
        <translation>Kopyahin mula Maliwanag papuntang Madilim</translation>
    </message>
    <message>
        <source>Copy from Dark to Light</source>
        <translation>Kopyahin mula Madilim papuntang Maliwanag</translation>
    </message>
    <message>
        <source>Open a theme file</source>
        <translation>Magbukas ng file ng tema</translation>
    </message>
    <message>
        <source>Theme files (*.ini)</source>
        <translation>Mga file ng tema (*.ini)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Lahat ng file (*)</translation>
    </message>
</context>
<context>
    <name>ThemePreview</name>
    <message>
        <source>Section</source>
        <translation>Seksyon</translation>
    </message>
    <message>
        <source>Label 1</source>
        <translation>Label 1</translation>
    </message>
    <message>
        <source>Label 2</source>
        <translation>Label 2</translation>
    </message>
    <message>
        <source>Label 3</source>
        <translation>Label 3</translation>
    </message>
    <message>
        <source>Label 4</source>
        <translation>Label 4</translation>
    </message>
    <message>
        <source>Label 5</source>
        <translation>Label 5</translation>
    </message>
    <message>
        <source>Text field</source>
        <translation>Field ng teksto</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Item %1</translation>
    </message>
    <message>
        <source>Radio button 1</source>
        <translation>Radio button 1</translation>
    </message>
    <message>
        <source>Radio button 2</source>
        <translation>Radio button 2</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>Tab1</source>
        <translation>Tab1</translation>
    </message>
    <message>
        <source>Tab2</source>
        <translation>Tab2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Mga Setting</translation>
    </message>
</context>
<context>
    <name>ThemePropertyRow</name>
    <message>
        <source>light</source>
        <translation>maliwanag</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>madilim</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Pumili...</translation>
    </message>
</context>
<context>
    <name>ThreatWindow</name>
    <message>
        <source>Threat secured</source>
        <translation>Naharang ang banta</translation>
    </message>
    <message>
        <source>We’ve safely aborted connection on</source>
        <translation>Ligtas naming itinigil ang koneksyon sa</translation>
    </message>
    <message>
        <source>because it was infected</source>
        <translation>dahil ito ay may impeksyon</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Isara</translation>
    </message>
</context>
<context>
    <name>VpnButton</name>
    <message>
        <source>SWITCH OFF</source>
        <translation>I-OFF</translation>
    </message>
    <message>
        <source>SWITCH ON</source>
        <translation>I-ON</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>TAGAL</translation>
    </message>
</context>
<context>
    <name>VpnClient</name>
    <message>
        <source>Can&apos;t start communication server!</source>
        <translation>Hindi masimulan ang communication server!</translation>
    </message>
</context>
<context>
    <name>VpnConnectButton</name>
    <message>
        <source>Disconnect</source>
        <translation>Idiskonekta</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Kumonekta</translation>
    </message>
    <message>
        <source>Switch OFF</source>
        <translation>I-OFF</translation>
    </message>
    <message>
        <source>Switch ON</source>
        <translation>I-ON</translation>
    </message>
</context>
<context>
    <name>VpnConnectionHandler</name>
    <message>
        <source>VPN connection already exists</source>
        <translation>May VPN connection na</translation>
    </message>
    <message>
        <source>Disconnection in progress...</source>
        <translation>Dinidiskonekta...</translation>
    </message>
</context>
<context>
    <name>VpnConnectionInfo</name>
    <message>
        <source>Username or password is empty!</source>
        <translation>Walang laman ang username o password!</translation>
    </message>
    <message>
        <source>VPN server IP is empty!</source>
        <translation>Walang laman ang IP ng VPN server!</translation>
    </message>
    <message>
        <source>Best in</source>
        <translation>Pinakamahusay sa</translation>
    </message>
</context>
<context>
    <name>VpnCore</name>
    <message>
        <source>Updating...</source>
        <translation>Nag-a-update...</translation>
    </message>
    <message>
        <source>There are no ports for this connection</source>
        <translation>Walang port para sa koneksyong ito</translation>
    </message>
    <message>
        <source>Auto reconnection</source>
        <translation>Awtomatikong muling pagkonekta</translation>
    </message>
    <message>
        <source>Your current IP</source>
        <translation>Ang kasalukuyan mong IP</translation>
    </message>
</context>
<context>
    <name>VpnLocationItem</name>
    <message>
        <source>Location: %1</source>
        <translation>Lokasyon: %1</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lokasyon</translation>
    </message>
</context>
<context>
    <name>VpnPage</name>
    <message>
        <source>You are not protected</source>
        <translation>Hindi ka protektado</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Naghahanda...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Kumokonekta...</translation>
    </message>
    <message>
        <source>Your connection is secure</source>
        <translation>Ligtas ang iyong koneksyon</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Nagdidiskonekta...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Muling kumokonekta...</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Error sa koneksyon</translation>
    </message>
    <message>
        <source>Connection time</source>
        <translation>Tagal ng koneksyon</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>System service is not running!</source>
        <translation>Hindi tumatakbo ang system service!</translation>
    </message>
</context>
<context>
    <name>WireGuardClient</name>
    <message>
        <source>Server name is empty!</source>
        <translation>Walang laman ang pangalan ng server!</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Classic view.</source>
        <translation>Klasikong view.</translation>
    </message>
    <message>
        <source>Initial setup.</source>
        <translation>Unang setup.</translation>
    </message>
    <message>
        <source>System service is not running!</source>
        <translation>Hindi tumatakbo ang serbisyo ng system!</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Mga Setting</translation>
    </message>
</context>
</TS>
