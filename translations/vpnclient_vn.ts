<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>AContextMenu</name>
    <message>
        <source>Cut</source>
        <translation>Cắt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Dán</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Chọn tất cả</translation>
    </message>
</context>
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
    <name>ColorEditor</name>
    <message>
        <source>Hue</source>
        <translation>Sắc độ</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Độ bão hòa</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Độ sáng</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Độ mờ đục</translation>
    </message>
    <message>
        <source>Color value</source>
        <translation>Giá trị màu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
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
        <translation>Vị trí máy chủ</translation>
    </message>
    <message>
        <source>Choose a location</source>
        <translation>Chọn vị trí</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Đã tải xuống</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Đã tải lên</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Đang kết nối...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Đang ngắt kết nối...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Đang kết nối lại...</translation>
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
        <translation>Chưa đặt</translation>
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
        <translation>Nhãn 1</translation>
    </message>
    <message>
        <source>Label 4</source>
        <translation>Nhãn 4</translation>
    </message>
    <message>
        <source>Text field</source>
        <translation>Ô văn bản</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Nút</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Mục %1</translation>
    </message>
    <message>
        <source>Radio button 1</source>
        <translation>Nút chọn 1</translation>
    </message>
    <message>
        <source>Radio button 2</source>
        <translation>Nút chọn 2</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Công tắc</translation>
    </message>
    <message>
        <source>Tab1</source>
        <translation>Thẻ1</translation>
    </message>
    <message>
        <source>Tab2</source>
        <translation>Thẻ2</translation>
    </message>
    <message>
        <source>Switch OFF</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Switch ON</source>
        <translation>Bật</translation>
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
    <name>ServerListPanel</name>
    <message>
        <source>Serverlist</source>
        <translation>Danh sách máy chủ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Search location</source>
        <translation>Tìm vị trí</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Đề xuất</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Gần đây</translation>
    </message>
    <message>
        <source>No items to display</source>
        <translation>Không có mục nào để hiển thị</translation>
    </message>
</context>
<context>
    <name>ServerListRow</name>
    <message>
        <source>Remove from favorites</source>
        <translation>Xóa khỏi mục yêu thích</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Thêm vào mục yêu thích</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Thu gọn</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Mở rộng</translation>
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
    <name>ThemeEditorContent</name>
    <message>
        <source>Choose an image</source>
        <translation>Chọn hình ảnh</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.svg)</source>
        <translation>Hình ảnh (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tất cả các tệp (*)</translation>
    </message>
</context>
<context>
    <name>ThemeEditorWindow</name>
    <message>
        <source>Theme editor</source>
        <translation>Trình chỉnh sửa giao diện</translation>
    </message>
    <message>
        <source>Cannot open the theme file &apos;%1&apos;</source>
        <translation>Không thể mở tệp giao diện &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot save the theme file &apos;%1&apos;</source>
        <translation>Không thể lưu tệp giao diện &apos;%1&apos;</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Chỉnh sửa</translation>
    </message>
    <message>
        <source>Swap colors</source>
        <translation>Hoán đổi màu</translation>
    </message>
    <message>
        <source>Copy from Light to Dark</source>
        <translation>Sao chép từ Sáng sang Tối</translation>
    </message>
    <message>
        <source>Copy from Dark to Light</source>
        <translation>Sao chép từ Tối sang Sáng</translation>
    </message>
    <message>
        <source>Open a theme file</source>
        <translation>Mở tệp giao diện</translation>
    </message>
    <message>
        <source>Theme files (*.ini)</source>
        <translation>Tệp giao diện (*.ini)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tất cả các tệp (*)</translation>
    </message>
</context>
<context>
    <name>ThemePreview</name>
    <message>
        <source>Section</source>
        <translation>Mục</translation>
    </message>
    <message>
        <source>Label 1</source>
        <translation>Nhãn 1</translation>
    </message>
    <message>
        <source>Label 2</source>
        <translation>Nhãn 2</translation>
    </message>
    <message>
        <source>Label 3</source>
        <translation>Nhãn 3</translation>
    </message>
    <message>
        <source>Label 4</source>
        <translation>Nhãn 4</translation>
    </message>
    <message>
        <source>Label 5</source>
        <translation>Nhãn 5</translation>
    </message>
    <message>
        <source>Text field</source>
        <translation>Ô văn bản</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Nút</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Mục %1</translation>
    </message>
    <message>
        <source>Radio button 1</source>
        <translation>Nút chọn 1</translation>
    </message>
    <message>
        <source>Radio button 2</source>
        <translation>Nút chọn 2</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Công tắc</translation>
    </message>
    <message>
        <source>Tab1</source>
        <translation>Thẻ1</translation>
    </message>
    <message>
        <source>Tab2</source>
        <translation>Thẻ2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
</context>
<context>
    <name>ThemePropertyRow</name>
    <message>
        <source>light</source>
        <translation>sáng</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>tối</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Chọn...</translation>
    </message>
</context>
<context>
    <name>VpnButton</name>
    <message>
        <source>SWITCH OFF</source>
        <translation>TẮT</translation>
    </message>
    <message>
        <source>SWITCH ON</source>
        <translation>BẬT</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>THỜI GIAN</translation>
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
    <message>
        <source>System service is not running!</source>
        <translation>Dịch vụ hệ thống không chạy!</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
</context>
</TS>
