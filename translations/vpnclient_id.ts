<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>Application</name>
    <message>
        <source>Installation is not valid!</source>
        <translation>Instalasi tidak valid!</translation>
    </message>
    <message>
        <source>Cannot find usable network interfaces!</source>
        <translation>Tidak dapat menemukan antarmuka jaringan yang dapat digunakan!</translation>
    </message>
    <message>
        <source>Settings are not writeable! Check config file!</source>
        <translation>Pengaturan tidak dapat ditulis! Periksa berkas konfigurasi!</translation>
    </message>
    <message>
        <source>will be keep running in background</source>
        <translation>akan tetap berjalan di latar belakang</translation>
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
        <translation>Menyiapkan</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Menghubungkan...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Terhubung</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Memutuskan...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Menghubungkan ulang...</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Kesalahan!</translation>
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
        <translation>Kesalahan DNS: %1</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Auto</source>
        <translation>Otomatis</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>Couldn&apos;t detect any system tray on this system.</source>
        <translation>Tidak dapat menemukan baki sistem di sistem ini.</translation>
    </message>
    <message>
        <source>Your installation is corrupted.</source>
        <translation>Instalasi Anda rusak.</translation>
    </message>
</context>
<context>
    <name>KillSwitchController</name>
    <message>
        <source>Kill switch error: %1</source>
        <translation>Kesalahan kill switch: %1</translation>
    </message>
</context>
<context>
    <name>Location</name>
    <message>
        <source>Not set</source>
        <translation>Belum diatur</translation>
    </message>
</context>
<context>
    <name>OpenVpnClient</name>
    <message>
        <source>OpenVPN server is empty!</source>
        <translation>Server OpenVPN belum diisi!</translation>
    </message>
    <message>
        <source>Error: Wrong Username/Password</source>
        <translation>Kesalahan: Nama pengguna/kata sandi salah</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Some packages are missing, please install.</source>
        <translation>Beberapa paket belum terpasang, silakan pasang.</translation>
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
        <translation>Server Favorit</translation>
    </message>
    <message>
        <source>Recent Servers</source>
        <translation>Server Terbaru</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Belum dipilih</translation>
    </message>
</context>
<context>
    <name>SystemTray</name>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Hubungkan</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Putuskan</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Terputus</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Terhubung</translation>
    </message>
</context>
<context>
    <name>VpnClient</name>
    <message>
        <source>Can&apos;t start communication server!</source>
        <translation>Tidak dapat memulai server komunikasi!</translation>
    </message>
</context>
<context>
    <name>VpnConnectionInfo</name>
    <message>
        <source>Username or password is empty!</source>
        <translation>Nama pengguna atau kata sandi kosong!</translation>
    </message>
    <message>
        <source>VPN server IP is empty!</source>
        <translation>IP server VPN kosong!</translation>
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
        <translation>Memperbarui...</translation>
    </message>
    <message>
        <source>There are no ports for this connection</source>
        <translation>Tidak ada port untuk koneksi ini</translation>
    </message>
    <message>
        <source>Auto reconnection</source>
        <translation>Sambung ulang otomatis</translation>
    </message>
    <message>
        <source>Your current IP</source>
        <translation>IP Anda saat ini</translation>
    </message>
</context>
<context>
    <name>WireGuardClient</name>
    <message>
        <source>Server name is empty!</source>
        <translation>Nama server kosong!</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Classic view.</source>
        <translation>Tampilan klasik.</translation>
    </message>
    <message>
        <source>Initial setup.</source>
        <translation>Penyiapan awal.</translation>
    </message>
</context>
</TS>
