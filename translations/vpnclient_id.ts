<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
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
        <translation>Tempel</translation>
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
        <translation>Tentang</translation>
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
        <translation>Akun</translation>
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
        <translation>Diperbarui</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Dibuat</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Keluar</translation>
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
        <translation>Saluran VPN yang cepat, modern, dan aman</translation>
    </message>
    <message>
        <source>UDP - OpenVPN</source>
        <translation>UDP - OpenVPN</translation>
    </message>
    <message>
        <source>This usually offers the best combination of speed and security, but may not work on all networks</source>
        <translation>Biasanya menawarkan perpaduan terbaik antara kecepatan dan keamanan, tetapi mungkin tidak berfungsi di semua jaringan</translation>
    </message>
    <message>
        <source>TCP - OpenVPN</source>
        <translation>TCP - OpenVPN</translation>
    </message>
    <message>
        <source>This is more likely to function on all types of networks, but might be slower than UDP</source>
        <translation>Lebih mungkin berfungsi di semua jenis jaringan, tetapi bisa lebih lambat daripada UDP</translation>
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
        <translation>Dapatkan alamat server DNS secara otomatis</translation>
    </message>
    <message>
        <source>Use the following DNS server addresses</source>
        <translation>Gunakan alamat server DNS berikut</translation>
    </message>
    <message>
        <source>Preffered DNS server</source>
        <translation>Server DNS utama</translation>
    </message>
    <message>
        <source>Alternate DNS server</source>
        <translation>Server DNS alternatif</translation>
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
    <name>ColorEditor</name>
    <message>
        <source>Hue</source>
        <translation>Rona</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturasi</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Kecerahan</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opasitas</translation>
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
        <translation>Lokasi server</translation>
    </message>
    <message>
        <source>Choose a location</source>
        <translation>Pilih lokasi</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Diunduh</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Diunggah</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Menghubungkan...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Memutuskan...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Menghubungkan ulang...</translation>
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
    <name>CriticalMessageWindow</name>
    <message>
        <source>Critical error, exiting (Click &apos;Show logs&apos; for details).</source>
        <translation>Kesalahan kritis, program akan ditutup (klik &quot;Tampilkan log&quot; untuk melihat detailnya).</translation>
    </message>
    <message>
        <source>Show logs</source>
        <translation>Tampilkan log</translation>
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
        <translation>Kesalahan DNS: %1</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Feedback</source>
        <translation>Masukan</translation>
    </message>
    <message>
        <source>Can&apos;t send the message. Please try again later.</source>
        <translation>Pesan tidak dapat dikirim. Silakan coba lagi nanti.</translation>
    </message>
    <message>
        <source>I would like to</source>
        <translation>Saya ingin</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Melaporkan bug</translation>
    </message>
    <message>
        <source>Send a suggestion</source>
        <translation>Mengirim saran</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Judul</translation>
    </message>
    <message>
        <source>At least 3 characters</source>
        <translation>Minimal 3 karakter</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Enter a valid email address</source>
        <translation>Masukkan alamat email yang valid</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Deskripsi</translation>
    </message>
    <message>
        <source>More than 10 characters</source>
        <translation>Lebih dari 10 karakter</translation>
    </message>
    <message>
        <source>%1 of %2 characters</source>
        <translation>%1 dari %2 karakter</translation>
    </message>
    <message>
        <source>Attach logs</source>
        <translation>Lampirkan log</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Kirim</translation>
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
    <name>GeneralSettingsColumn</name>
    <message>
        <source>Authentication</source>
        <translation>Autentikasi</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nama pengguna</translation>
    </message>
    <message>
        <source>Account ID</source>
        <translation>ID akun</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata sandi</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Perbarui</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Diperbarui</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Memulai</translation>
    </message>
    <message>
        <source>Launch %1 on %2 startup</source>
        <translation>Jalankan %1 saat %2 dimulai</translation>
    </message>
    <message>
        <source>Connect to the last used location when %1 is launched</source>
        <translation>Sambungkan ke lokasi terakhir saat %1 dijalankan</translation>
    </message>
    <message>
        <source>Re-establish VPN connection if disconnected or dropped</source>
        <translation>Sambungkan ulang VPN jika terputus</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Mulai dalam keadaan diperkecil</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Nonaktif</translation>
    </message>
    <message>
        <source>In the system tray</source>
        <translation>Di baki sistem</translation>
    </message>
    <message>
        <source>In the taskbar</source>
        <translation>Di bilah tugas</translation>
    </message>
    <message>
        <source>Kill switch</source>
        <translation>Kill switch</translation>
    </message>
    <message>
        <source>Enable Network lock (Internet kill switch). Available only for OpenVPN</source>
        <translation>Aktifkan kunci jaringan (kill switch Internet). Hanya tersedia untuk OpenVPN</translation>
    </message>
    <message>
        <source>Network Lock ensures your Internet traffic goes through %1 secure tunnel and stops all traffic if %1 disconnects unexpectedly</source>
        <translation>Kunci jaringan memastikan lalu lintas Internet Anda melewati terowongan aman %1 dan menghentikan semua lalu lintas jika %1 terputus secara tiba-tiba</translation>
    </message>
    <message>
        <source>Allow access to local network devices such as shares printers</source>
        <translation>Izinkan akses ke perangkat jaringan lokal seperti folder bersama dan printer</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Lain-lain</translation>
    </message>
    <message>
        <source>Automatically update application</source>
        <translation>Perbarui aplikasi secara otomatis</translation>
    </message>
    <message>
        <source>Show notifications</source>
        <translation>Tampilkan notifikasi</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>Scale (restart required)</source>
        <translation>Skala (perlu mulai ulang)</translation>
    </message>
    <message>
        <source>ScrollBar policy</source>
        <translation>Bilah gulir</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Otomatis</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Nyala</translation>
    </message>
    <message>
        <source>Show logs collected by application</source>
        <translation>Tampilkan log yang dikumpulkan aplikasi</translation>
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
    <name>KillSwitchDialog</name>
    <message>
        <source>Killswitch event</source>
        <translation>Kill switch aktif</translation>
    </message>
    <message>
        <source>Connection to Internet is blocked</source>
        <translation>Koneksi ke Internet diblokir</translation>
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
        <translation>Belum diatur</translation>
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
        <translation>Gulir otomatis</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>The username or password is not correct</source>
        <translation>Nama pengguna atau kata sandi salah</translation>
    </message>
    <message>
        <source>Login to your account</source>
        <translation>Masuk ke akun Anda</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nama pengguna</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata sandi</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Ingat saya</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Masuk</translation>
    </message>
    <message>
        <source>No account?</source>
        <translation>Belum punya akun?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Daftar</translation>
    </message>
    <message>
        <source>Forgot password</source>
        <translation>Lupa kata sandi</translation>
    </message>
</context>
<context>
    <name>LoginTextField</name>
    <message>
        <source>Hide password</source>
        <translation>Sembunyikan kata sandi</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Tampilkan kata sandi</translation>
    </message>
</context>
<context>
    <name>MenuPanel</name>
    <message>
        <source>Expand menu</source>
        <translation>Bentangkan menu</translation>
    </message>
    <message>
        <source>Collapse menu</source>
        <translation>Ciutkan menu</translation>
    </message>
    <message>
        <source>Server list</source>
        <translation>Daftar server</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Dark mode</source>
        <translation>Mode gelap</translation>
    </message>
    <message>
        <source>Wide screen</source>
        <translation>Layar lebar</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Masukan</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Akun</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tentang</translation>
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
        <translation>Harap tunggu</translation>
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
        <translation>Hapus dari favorit</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Tambahkan ke favorit</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Ciutkan</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Luaskan</translation>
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
        <translation>Tempel</translation>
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
        <translation>Kolom teks</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Tombol</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Item %1</translation>
    </message>
    <message>
        <source>Radio button 1</source>
        <translation>Tombol radio 1</translation>
    </message>
    <message>
        <source>Radio button 2</source>
        <translation>Tombol radio 2</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Sakelar</translation>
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
        <translation>Nyalakan</translation>
    </message>
</context>
<context>
    <name>NetworkApi</name>
    <message>
        <source>The server refused the login without giving a reason.</source>
        <translation>Server menolak login tanpa memberikan alasan.</translation>
    </message>
    <message>
        <source>The server refused the message without giving a reason.</source>
        <translation>Server menolak pesan tanpa memberikan alasan.</translation>
    </message>
</context>
<context>
    <name>NewVersionNotificationWindow</name>
    <message>
        <source>New version found.
Do you want to update to version %1?</source>
        <translation>Versi baru ditemukan.
Perbarui ke versi %1?</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Lewati</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Perbarui</translation>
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
    <message>
        <source>Error: the user name or the password contains a line break</source>
        <translation>Kesalahan: nama pengguna atau kata sandi berisi jeda baris</translation>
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
    <name>ServerListPage</name>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Server list</source>
        <translation>Daftar server</translation>
    </message>
    <message>
        <source>Search location</source>
        <translation>Cari lokasi</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Hapus pencarian</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Rekomendasi</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Terbaru</translation>
    </message>
    <message>
        <source>No items to display</source>
        <translation>Tidak ada item untuk ditampilkan</translation>
    </message>
</context>
<context>
    <name>ServerListPanel</name>
    <message>
        <source>Serverlist</source>
        <translation>Daftar server</translation>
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
        <translation>Direkomendasikan</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Terbaru</translation>
    </message>
    <message>
        <source>No items to display</source>
        <translation>Tidak ada item untuk ditampilkan</translation>
    </message>
</context>
<context>
    <name>ServerListRow</name>
    <message>
        <source>Remove from favorites</source>
        <translation>Hapus dari favorit</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Tambahkan ke favorit</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Ciutkan</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Bentangkan</translation>
    </message>
</context>
<context>
    <name>SettingsItem</name>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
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
        <translation>Bagian pengaturan</translation>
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
        <translation>Pengaturan</translation>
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
    <name>ThemeEditorContent</name>
    <message>
        <source>Choose an image</source>
        <translation>Pilih gambar</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.svg)</source>
        <translation>Gambar (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Semua berkas (*)</translation>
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
        <translation>Tidak dapat membuka berkas tema &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot save the theme file &apos;%1&apos;</source>
        <translation>Tidak dapat menyimpan berkas tema &apos;%1&apos;</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Berkas</translation>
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
        <translation>Edit</translation>
    </message>
    <message>
        <source>Swap colors</source>
        <translation>Tukar warna</translation>
    </message>
    <message>
        <source>Copy from Light to Dark</source>
        <translation>Salin dari Terang ke Gelap</translation>
    </message>
    <message>
        <source>Copy from Dark to Light</source>
        <translation>Salin dari Gelap ke Terang</translation>
    </message>
    <message>
        <source>Open a theme file</source>
        <translation>Buka berkas tema</translation>
    </message>
    <message>
        <source>Theme files (*.ini)</source>
        <translation>Berkas tema (*.ini)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Semua berkas (*)</translation>
    </message>
</context>
<context>
    <name>ThemePreview</name>
    <message>
        <source>Section</source>
        <translation>Bagian</translation>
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
        <translation>Kolom teks</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Tombol</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Item %1</translation>
    </message>
    <message>
        <source>Radio button 1</source>
        <translation>Tombol radio 1</translation>
    </message>
    <message>
        <source>Radio button 2</source>
        <translation>Tombol radio 2</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Sakelar</translation>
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
        <translation>Pengaturan</translation>
    </message>
</context>
<context>
    <name>ThemePropertyRow</name>
    <message>
        <source>light</source>
        <translation>terang</translation>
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
        <translation>Ancaman diamankan</translation>
    </message>
    <message>
        <source>We’ve safely aborted connection on</source>
        <translation>Kami telah membatalkan koneksi dengan aman ke</translation>
    </message>
    <message>
        <source>because it was infected</source>
        <translation>karena terinfeksi</translation>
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
        <translation>NYALAKAN</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DURASI</translation>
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
    <name>VpnConnectButton</name>
    <message>
        <source>Disconnect</source>
        <translation>Putuskan</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Hubungkan</translation>
    </message>
    <message>
        <source>Switch OFF</source>
        <translation>Matikan</translation>
    </message>
    <message>
        <source>Switch ON</source>
        <translation>Nyalakan</translation>
    </message>
</context>
<context>
    <name>VpnConnectionHandler</name>
    <message>
        <source>VPN connection already exists</source>
        <translation>Koneksi VPN sudah ada</translation>
    </message>
    <message>
        <source>Disconnection in progress...</source>
        <translation>Sedang memutuskan koneksi...</translation>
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
        <translation>Anda tidak terlindungi</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Menyiapkan...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Menghubungkan...</translation>
    </message>
    <message>
        <source>Your connection is secure</source>
        <translation>Koneksi Anda aman</translation>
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
        <source>Connection error</source>
        <translation>Kesalahan koneksi</translation>
    </message>
    <message>
        <source>Connection time</source>
        <translation>Waktu koneksi</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Unduh</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Unggah</translation>
    </message>
    <message>
        <source>System service is not running!</source>
        <translation>Layanan sistem tidak berjalan!</translation>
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
    <message>
        <source>System service is not running!</source>
        <translation>Layanan sistem tidak berjalan!</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
</context>
</TS>
