<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>Application</name>
    <message>
        <source>Installation is not valid!</source>
        <translation>Bản cài đặt không hợp lệ!</translation>
    </message>
    <message>
        <source>Cannot find usable network interfaces!</source>
        <translation>Không tìm thấy giao diện mạng khả dụng!</translation>
    </message>
    <message>
        <source>Settings are not writeable! Check config file!</source>
        <translation>Không thể ghi cài đặt! Hãy kiểm tra tệp cấu hình!</translation>
    </message>
    <message>
        <source>will be keep running in background</source>
        <translation>sẽ tiếp tục chạy trong nền</translation>
    </message>
</context>
<context>
    <name>ConnectionState</name>
    <message>
        <source>Disconnected</source>
        <translation>Đã ngắt kết nối</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Đang chuẩn bị</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Đang kết nối...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Đã kết nối</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Đang ngắt kết nối...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Đang kết nối lại...</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Lỗi!</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Không xác định</translation>
    </message>
</context>
<context>
    <name>DnsController</name>
    <message>
        <source>DNS error: %1</source>
        <translation>Lỗi DNS: %1</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Auto</source>
        <translation>Tự động</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>Couldn&apos;t detect any system tray on this system.</source>
        <translation>Không tìm thấy khay hệ thống nào trên máy này.</translation>
    </message>
    <message>
        <source>Your installation is corrupted.</source>
        <translation>Bản cài đặt của bạn bị hỏng.</translation>
    </message>
</context>
<context>
    <name>KillSwitchController</name>
    <message>
        <source>Kill switch error: %1</source>
        <translation>Lỗi công tắc ngắt mạng: %1</translation>
    </message>
</context>
<context>
    <name>Location</name>
    <message>
        <source>Not set</source>
        <translation>Chưa đặt</translation>
    </message>
</context>
<context>
    <name>OpenVpnClient</name>
    <message>
        <source>OpenVPN server is empty!</source>
        <translation>Chưa có máy chủ OpenVPN!</translation>
    </message>
    <message>
        <source>Error: Wrong Username/Password</source>
        <translation>Lỗi: Sai tên người dùng hoặc mật khẩu</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Some packages are missing, please install.</source>
        <translation>Thiếu một số gói, vui lòng cài đặt.</translation>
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
        <translation>Máy chủ yêu thích</translation>
    </message>
    <message>
        <source>Recent Servers</source>
        <translation>Máy chủ gần đây</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Chưa chọn</translation>
    </message>
</context>
<context>
    <name>SystemTray</name>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Kết nối</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Ngắt kết nối</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Đã ngắt kết nối</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Đã kết nối</translation>
    </message>
</context>
<context>
    <name>VpnClient</name>
    <message>
        <source>Can&apos;t start communication server!</source>
        <translation>Không thể khởi động máy chủ liên lạc!</translation>
    </message>
</context>
<context>
    <name>VpnConnectionInfo</name>
    <message>
        <source>Username or password is empty!</source>
        <translation>Tên người dùng hoặc mật khẩu đang trống!</translation>
    </message>
    <message>
        <source>VPN server IP is empty!</source>
        <translation>IP máy chủ VPN đang trống!</translation>
    </message>
    <message>
        <source>Best in</source>
        <translation>Tốt nhất tại</translation>
    </message>
</context>
<context>
    <name>VpnCore</name>
    <message>
        <source>Updating...</source>
        <translation>Đang cập nhật...</translation>
    </message>
    <message>
        <source>There are no ports for this connection</source>
        <translation>Không có cổng nào cho kết nối này</translation>
    </message>
    <message>
        <source>Auto reconnection</source>
        <translation>Tự động kết nối lại</translation>
    </message>
    <message>
        <source>Your current IP</source>
        <translation>IP hiện tại của bạn</translation>
    </message>
</context>
<context>
    <name>WireGuardClient</name>
    <message>
        <source>Server name is empty!</source>
        <translation>Tên máy chủ đang trống!</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Classic view.</source>
        <translation>Giao diện cổ điển.</translation>
    </message>
    <message>
        <source>Initial setup.</source>
        <translation>Thiết lập ban đầu.</translation>
    </message>
</context>
</TS>
