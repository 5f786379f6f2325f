<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil">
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
    <name>Location</name>
    <message>
        <source>Not set</source>
        <translation>Hindi nakatakda</translation>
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
    <name>VpnClient</name>
    <message>
        <source>Can&apos;t start communication server!</source>
        <translation>Hindi masimulan ang communication server!</translation>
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
</context>
</TS>
