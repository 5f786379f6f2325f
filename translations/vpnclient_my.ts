<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
<context>
    <name>AContextMenu</name>
    <message>
        <source>Cut</source>
        <translation>Potong</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Tampal</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Pilih semua</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Perihal</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versi</translation>
    </message>
</context>
<context>
    <name>AccountDialog</name>
    <message>
        <source>Account</source>
        <translation>Akaun</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nama pengguna</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Dikemas kini</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Dicipta</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Log keluar</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsColumn</name>
    <message>
        <source>Protocol</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Fast, modern, secure VPN channel</source>
        <translation>Saluran VPN yang pantas, moden dan selamat</translation>
    </message>
    <message>
        <source>UDP - OpenVPN</source>
        <translation>UDP - OpenVPN</translation>
    </message>
    <message>
        <source>This usually offers the best combination of speed and security, but may not work on all networks</source>
        <translation>Biasanya menawarkan gabungan terbaik antara kelajuan dan keselamatan, tetapi mungkin tidak berfungsi pada semua rangkaian</translation>
    </message>
    <message>
        <source>TCP - OpenVPN</source>
        <translation>TCP - OpenVPN</translation>
    </message>
    <message>
        <source>This is more likely to function on all types of networks, but might be slower than UDP</source>
        <translation>Lebih berkemungkinan berfungsi pada semua jenis rangkaian, tetapi mungkin lebih perlahan daripada UDP</translation>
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
        <translation>Dapatkan alamat pelayan DNS secara automatik</translation>
    </message>
    <message>
        <source>Use the following DNS server addresses</source>
        <translation>Gunakan alamat pelayan DNS berikut</translation>
    </message>
    <message>
        <source>Preffered DNS server</source>
        <translation>Pelayan DNS pilihan</translation>
    </message>
    <message>
        <source>Alternate DNS server</source>
        <translation>Pelayan DNS alternatif</translation>
    </message>
    <message>
        <source>Threat protection</source>
        <translation>Perlindungan ancaman</translation>
    </message>
</context>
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
    <name>ColorEditor</name>
    <message>
        <source>Hue</source>
        <translation>Rona</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Ketepuan</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Kecerahan</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Kelegapan</translation>
    </message>
    <message>
        <source>Color value</source>
        <translation>Nilai warna</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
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
        <translation>Lokasi pelayan</translation>
    </message>
    <message>
        <source>Choose a location</source>
        <translation>Pilih lokasi</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Dimuat turun</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Dimuat naik</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Menyambung...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Memutuskan sambungan...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Menyambung semula...</translation>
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
    <name>CriticalMessageWindow</name>
    <message>
        <source>Critical error, exiting (Click &apos;Show logs&apos; for details).</source>
        <translation>Ralat kritikal, program akan ditutup (klik &quot;Tunjukkan log&quot; untuk butiran).</translation>
    </message>
    <message>
        <source>Show logs</source>
        <translation>Tunjukkan log</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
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
    <name>FeedbackDialog</name>
    <message>
        <source>Feedback</source>
        <translation>Maklum balas</translation>
    </message>
    <message>
        <source>Can&apos;t send the message. Please try again later.</source>
        <translation>Mesej tidak dapat dihantar. Sila cuba lagi kemudian.</translation>
    </message>
    <message>
        <source>I would like to</source>
        <translation>Saya ingin</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Melaporkan pepijat</translation>
    </message>
    <message>
        <source>Send a suggestion</source>
        <translation>Menghantar cadangan</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tajuk</translation>
    </message>
    <message>
        <source>At least 3 characters</source>
        <translation>Sekurang-kurangnya 3 aksara</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mel</translation>
    </message>
    <message>
        <source>Enter a valid email address</source>
        <translation>Masukkan alamat e-mel yang sah</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Keterangan</translation>
    </message>
    <message>
        <source>More than 10 characters</source>
        <translation>Lebih daripada 10 aksara</translation>
    </message>
    <message>
        <source>%1 of %2 characters</source>
        <translation>%1 daripada %2 aksara</translation>
    </message>
    <message>
        <source>Attach logs</source>
        <translation>Lampirkan log</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Hantar</translation>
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
    <name>GeneralSettingsColumn</name>
    <message>
        <source>Authentication</source>
        <translation>Pengesahan</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nama pengguna</translation>
    </message>
    <message>
        <source>Account ID</source>
        <translation>ID akaun</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata laluan</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Kemas kini</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Dikemas kini</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Permulaan</translation>
    </message>
    <message>
        <source>Launch %1 on %2 startup</source>
        <translation>Lancarkan %1 semasa %2 dimulakan</translation>
    </message>
    <message>
        <source>Connect to the last used location when %1 is launched</source>
        <translation>Sambung ke lokasi terakhir digunakan apabila %1 dilancarkan</translation>
    </message>
    <message>
        <source>Re-establish VPN connection if disconnected or dropped</source>
        <translation>Sambung semula VPN jika terputus atau tercicir</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Mula dalam keadaan diminimumkan</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Dilumpuhkan</translation>
    </message>
    <message>
        <source>In the system tray</source>
        <translation>Dalam dulang sistem</translation>
    </message>
    <message>
        <source>In the taskbar</source>
        <translation>Dalam bar tugas</translation>
    </message>
    <message>
        <source>Kill switch</source>
        <translation>Suis pemutus</translation>
    </message>
    <message>
        <source>Enable Network lock (Internet kill switch). Available only for OpenVPN</source>
        <translation>Dayakan kunci rangkaian (suis pemutus Internet). Hanya tersedia untuk OpenVPN</translation>
    </message>
    <message>
        <source>Network Lock ensures your Internet traffic goes through %1 secure tunnel and stops all traffic if %1 disconnects unexpectedly</source>
        <translation>Kunci rangkaian memastikan trafik Internet anda melalui terowong selamat %1 dan menghentikan semua trafik jika %1 terputus secara tiba-tiba</translation>
    </message>
    <message>
        <source>Allow access to local network devices such as shares printers</source>
        <translation>Benarkan akses kepada peranti rangkaian setempat seperti folder kongsi dan pencetak</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Pelbagai</translation>
    </message>
    <message>
        <source>Automatically update application</source>
        <translation>Kemas kini aplikasi secara automatik</translation>
    </message>
    <message>
        <source>Show notifications</source>
        <translation>Tunjukkan pemberitahuan</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>Scale (restart required)</source>
        <translation>Skala (perlu dimulakan semula)</translation>
    </message>
    <message>
        <source>ScrollBar policy</source>
        <translation>Bar tatal</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatik</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Hidup</translation>
    </message>
    <message>
        <source>Show logs collected by application</source>
        <translation>Tunjukkan log yang dikumpul oleh aplikasi</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>Buka folder log</translation>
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
    <name>KillSwitchDialog</name>
    <message>
        <source>Killswitch event</source>
        <translation>Suis pemutus diaktifkan</translation>
    </message>
    <message>
        <source>Connection to Internet is blocked</source>
        <translation>Sambungan ke Internet disekat</translation>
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
        <translation>Tidak ditetapkan</translation>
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
        <translation>Buka</translation>
    </message>
    <message>
        <source>Open the log folder</source>
        <translation>Buka folder log</translation>
    </message>
    <message>
        <source>Autoscroll</source>
        <translation>Tatal automatik</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>The username or password is not correct</source>
        <translation>Nama pengguna atau kata laluan tidak betul</translation>
    </message>
    <message>
        <source>Login to your account</source>
        <translation>Log masuk ke akaun anda</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nama pengguna</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata laluan</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Ingat saya</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Log masuk</translation>
    </message>
    <message>
        <source>No account?</source>
        <translation>Tiada akaun?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Daftar</translation>
    </message>
    <message>
        <source>Forgot password</source>
        <translation>Lupa kata laluan</translation>
    </message>
</context>
<context>
    <name>LoginTextField</name>
    <message>
        <source>Hide password</source>
        <translation>Sembunyikan kata laluan</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Tunjukkan kata laluan</translation>
    </message>
</context>
<context>
    <name>MenuPanel</name>
    <message>
        <source>Expand menu</source>
        <translation>Kembangkan menu</translation>
    </message>
    <message>
        <source>Collapse menu</source>
        <translation>Kuncupkan menu</translation>
    </message>
    <message>
        <source>Server list</source>
        <translation>Senarai pelayan</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
    <message>
        <source>Dark mode</source>
        <translation>Mod gelap</translation>
    </message>
    <message>
        <source>Wide screen</source>
        <translation>Skrin lebar</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Maklum balas</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Akaun</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Perihal</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Keluar</translation>
    </message>
</context>
<context>
    <name>NBusyIndicator</name>
    <message>
        <source>Please wait</source>
        <translation>Sila tunggu</translation>
    </message>
</context>
<context>
    <name>NDialog</name>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
</context>
<context>
    <name>NListItem</name>
    <message>
        <source>Remove from favourites</source>
        <translation>Buang daripada kegemaran</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Tambah ke kegemaran</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Kuncupkan</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Kembangkan</translation>
    </message>
</context>
<context>
    <name>NNavigationPage</name>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
</context>
<context>
    <name>NTextMenu</name>
    <message>
        <source>Cut</source>
        <translation>Potong</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Tampal</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Pilih semua</translation>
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
        <translation>Medan teks</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Butang</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Item %1</translation>
    </message>
    <message>
        <source>Radio button 1</source>
        <translation>Butang radio 1</translation>
    </message>
    <message>
        <source>Radio button 2</source>
        <translation>Butang radio 2</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Suis</translation>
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
        <translation>Matikan</translation>
    </message>
    <message>
        <source>Switch ON</source>
        <translation>Hidupkan</translation>
    </message>
</context>
<context>
    <name>NetworkApi</name>
    <message>
        <source>The server refused the login without giving a reason.</source>
        <translation>Pelayan menolak log masuk tanpa memberikan sebab.</translation>
    </message>
    <message>
        <source>The server refused the message without giving a reason.</source>
        <translation>Pelayan menolak mesej tanpa memberikan sebab.</translation>
    </message>
</context>
<context>
    <name>NewVersionNotificationWindow</name>
    <message>
        <source>New version found.
Do you want to update to version %1?</source>
        <translation>Versi baharu ditemui.
Kemas kini ke versi %1?</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Langkau</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Kemas kini</translation>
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
    <message>
        <source>Error: the user name or the password contains a line break</source>
        <translation>Ralat: nama pengguna atau kata laluan mengandungi pemisah baris</translation>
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
    <name>ServerListPage</name>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Server list</source>
        <translation>Senarai pelayan</translation>
    </message>
    <message>
        <source>Search location</source>
        <translation>Cari lokasi</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Kosongkan carian</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Disyorkan</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Terkini</translation>
    </message>
    <message>
        <source>No items to display</source>
        <translation>Tiada item untuk dipaparkan</translation>
    </message>
</context>
<context>
    <name>ServerListPanel</name>
    <message>
        <source>Serverlist</source>
        <translation>Senarai pelayan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Search location</source>
        <translation>Cari lokasi</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Disyorkan</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Terkini</translation>
    </message>
    <message>
        <source>No items to display</source>
        <translation>Tiada item untuk dipaparkan</translation>
    </message>
</context>
<context>
    <name>ServerListRow</name>
    <message>
        <source>Remove from favorites</source>
        <translation>Alih keluar daripada kegemaran</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Tambah ke kegemaran</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Kuncupkan</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Kembangkan</translation>
    </message>
</context>
<context>
    <name>SettingsItem</name>
    <message>
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Umum</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Lanjutan</translation>
    </message>
    <message>
        <source>Settings sections</source>
        <translation>Bahagian tetapan</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Advanced</source>
        <translation>Lanjutan</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Tetapan</translation>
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
    <name>ThemeEditorContent</name>
    <message>
        <source>Choose an image</source>
        <translation>Pilih imej</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.svg)</source>
        <translation>Imej (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Semua fail (*)</translation>
    </message>
</context>
<context>
    <name>ThemeEditorWindow</name>
    <message>
        <source>Theme editor</source>
        <translation>Editor tema</translation>
    </message>
    <message>
        <source>Cannot open the theme file &apos;%1&apos;</source>
        <translation>Tidak dapat membuka fail tema &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot save the theme file &apos;%1&apos;</source>
        <translation>Tidak dapat menyimpan fail tema &apos;%1&apos;</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sunting</translation>
    </message>
    <message>
        <source>Swap colors</source>
        <translation>Tukar warna</translation>
    </message>
    <message>
        <source>Copy from Light to Dark</source>
        <translation>Salin daripada Cerah ke Gelap</translation>
    </message>
    <message>
        <source>Copy from Dark to Light</source>
        <translation>Salin daripada Gelap ke Cerah</translation>
    </message>
    <message>
        <source>Open a theme file</source>
        <translation>Buka fail tema</translation>
    </message>
    <message>
        <source>Theme files (*.ini)</source>
        <translation>Fail tema (*.ini)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Semua fail (*)</translation>
    </message>
</context>
<context>
    <name>ThemePreview</name>
    <message>
        <source>Section</source>
        <translation>Bahagian</translation>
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
        <translation>Medan teks</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Butang</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Item %1</translation>
    </message>
    <message>
        <source>Radio button 1</source>
        <translation>Butang radio 1</translation>
    </message>
    <message>
        <source>Radio button 2</source>
        <translation>Butang radio 2</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Suis</translation>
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
        <translation>Tetapan</translation>
    </message>
</context>
<context>
    <name>ThemePropertyRow</name>
    <message>
        <source>light</source>
        <translation>cerah</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>gelap</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Pilih...</translation>
    </message>
</context>
<context>
    <name>ThreatWindow</name>
    <message>
        <source>Threat secured</source>
        <translation>Ancaman disekat</translation>
    </message>
    <message>
        <source>We’ve safely aborted connection on</source>
        <translation>Kami telah membatalkan sambungan dengan selamat ke</translation>
    </message>
    <message>
        <source>because it was infected</source>
        <translation>kerana ia dijangkiti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
</context>
<context>
    <name>VpnButton</name>
    <message>
        <source>SWITCH OFF</source>
        <translation>MATIKAN</translation>
    </message>
    <message>
        <source>SWITCH ON</source>
        <translation>HIDUPKAN</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>TEMPOH</translation>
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
    <name>VpnConnectButton</name>
    <message>
        <source>Disconnect</source>
        <translation>Putuskan sambungan</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Sambung</translation>
    </message>
    <message>
        <source>Switch OFF</source>
        <translation>Matikan</translation>
    </message>
    <message>
        <source>Switch ON</source>
        <translation>Hidupkan</translation>
    </message>
</context>
<context>
    <name>VpnConnectionHandler</name>
    <message>
        <source>VPN connection already exists</source>
        <translation>Sambungan VPN sudah wujud</translation>
    </message>
    <message>
        <source>Disconnection in progress...</source>
        <translation>Sedang memutuskan sambungan...</translation>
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
    <name>VpnLocationItem</name>
    <message>
        <source>Location: %1</source>
        <translation>Lokasi: %1</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lokasi</translation>
    </message>
</context>
<context>
    <name>VpnPage</name>
    <message>
        <source>You are not protected</source>
        <translation>Anda tidak dilindungi</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Menyediakan...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Menyambung...</translation>
    </message>
    <message>
        <source>Your connection is secure</source>
        <translation>Sambungan anda selamat</translation>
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
        <source>Connection error</source>
        <translation>Ralat sambungan</translation>
    </message>
    <message>
        <source>Connection time</source>
        <translation>Masa sambungan</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Muat turun</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Muat naik</translation>
    </message>
    <message>
        <source>System service is not running!</source>
        <translation>Perkhidmatan sistem tidak berjalan!</translation>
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
    <message>
        <source>System service is not running!</source>
        <translation>Perkhidmatan sistem tidak berjalan!</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
</context>
</TS>
