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
    <name>DnsController</name>
    <message>
        <source>DNS error: %1</source>
        <translation>Error sa DNS: %1</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection to Internet is blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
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
    <name>NBusyIndicator</name>
    <message>
        <source>Please wait</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NDialog</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NListItem</name>
    <message>
        <source>Remove from favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NNavigationPage</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NTextMenu</name>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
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
    <name>OpenVpnClient</name>
    <message>
        <source>OpenVPN server is empty!</source>
        <translation>Walang nakalagay na OpenVPN server!</translation>
    </message>
    <message>
        <source>Error: Wrong Username/Password</source>
        <translation>Error: Maling username/password</translation>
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
        <translation>I-expand</translation>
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
    <name>VpnConnectionHandler</name>
    <message>
        <source>VPN connection already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnection in progress...</source>
        <translation type="unfinished"></translation>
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
