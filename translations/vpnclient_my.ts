<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
<context>
    <name>Application</name>
    <message>
        <source>Installation is not valid!</source>
        <translation>Pemasangan tidak sah!</translation>
    </message>
    <message>
        <source>Cannot find usable network interfaces!</source>
        <translation>Tidak dapat mencari antara muka rangkaian yang boleh digunakan!</translation>
    </message>
    <message>
        <source>Settings are not writeable! Check config file!</source>
        <translation>Tetapan tidak boleh ditulis! Semak fail konfigurasi!</translation>
    </message>
    <message>
        <source>will be keep running in background</source>
        <translation>akan terus berjalan di latar belakang</translation>
    </message>
</context>
<context>
    <name>ConnectionState</name>
    <message>
        <source>Disconnected</source>
        <translation>Terputus</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Sedang bersedia</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Menyambung...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Disambungkan</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Memutuskan sambungan...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Menyambung semula...</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Ralat!</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tidak diketahui</translation>
    </message>
</context>
<context>
    <name>DnsController</name>
    <message>
        <source>DNS error: %1</source>
        <translation>Ralat DNS: %1</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>Couldn&apos;t detect any system tray on this system.</source>
        <translation>Tiada dulang sistem dikesan pada sistem ini.</translation>
    </message>
    <message>
        <source>Your installation is corrupted.</source>
        <translation>Pemasangan anda rosak.</translation>
    </message>
</context>
<context>
    <name>KillSwitchController</name>
    <message>
        <source>Kill switch error: %1</source>
        <translation>Ralat suis pemutus: %1</translation>
    </message>
</context>
<context>
    <name>Location</name>
    <message>
        <source>Not set</source>
        <translation>Tidak ditetapkan</translation>
    </message>
</context>
<context>
    <name>OpenVpnClient</name>
    <message>
        <source>OpenVPN server is empty!</source>
        <translation>Pelayan OpenVPN tidak dinyatakan!</translation>
    </message>
    <message>
        <source>Error: Wrong Username/Password</source>
        <translation>Ralat: Nama pengguna/kata laluan salah</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Some packages are missing, please install.</source>
        <translation>Beberapa pakej tiada, sila pasang.</translation>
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
        <translation>Pelayan Kegemaran</translation>
    </message>
    <message>
        <source>Recent Servers</source>
        <translation>Pelayan Terkini</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Tidak dipilih</translation>
    </message>
</context>
<context>
    <name>SystemTray</name>
    <message>
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Sambung</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Putuskan sambungan</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Terputus</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Disambungkan</translation>
    </message>
</context>
<context>
    <name>VpnClient</name>
    <message>
        <source>Can&apos;t start communication server!</source>
        <translation>Tidak dapat memulakan pelayan komunikasi!</translation>
    </message>
</context>
<context>
    <name>VpnConnectionInfo</name>
    <message>
        <source>Username or password is empty!</source>
        <translation>Nama pengguna atau kata laluan kosong!</translation>
    </message>
    <message>
        <source>VPN server IP is empty!</source>
        <translation>IP pelayan VPN kosong!</translation>
    </message>
    <message>
        <source>Best in</source>
        <translation>Terbaik di</translation>
    </message>
</context>
<context>
    <name>VpnCore</name>
    <message>
        <source>Updating...</source>
        <translation>Mengemas kini...</translation>
    </message>
    <message>
        <source>There are no ports for this connection</source>
        <translation>Tiada port untuk sambungan ini</translation>
    </message>
    <message>
        <source>Auto reconnection</source>
        <translation>Sambung semula automatik</translation>
    </message>
    <message>
        <source>Your current IP</source>
        <translation>IP semasa anda</translation>
    </message>
</context>
<context>
    <name>WireGuardClient</name>
    <message>
        <source>Server name is empty!</source>
        <translation>Nama pelayan kosong!</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Classic view.</source>
        <translation>Paparan klasik.</translation>
    </message>
    <message>
        <source>Initial setup.</source>
        <translation>Persediaan awal.</translation>
    </message>
</context>
</TS>
