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
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Phiên bản</translation>
    </message>
</context>
<context>
    <name>AccountDialog</name>
    <message>
        <source>Account</source>
        <translation>Tài khoản</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Cập nhật</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Ngày tạo</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Đăng xuất</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsColumn</name>
    <message>
        <source>Protocol</source>
        <translation>Giao thức</translation>
    </message>
    <message>
        <source>Fast, modern, secure VPN channel</source>
        <translation>Kênh VPN nhanh, hiện đại và an toàn</translation>
    </message>
    <message>
        <source>UDP - OpenVPN</source>
        <translation>UDP - OpenVPN</translation>
    </message>
    <message>
        <source>This usually offers the best combination of speed and security, but may not work on all networks</source>
        <translation>Thường mang lại sự kết hợp tốt nhất giữa tốc độ và bảo mật, nhưng có thể không hoạt động trên mọi mạng</translation>
    </message>
    <message>
        <source>TCP - OpenVPN</source>
        <translation>TCP - OpenVPN</translation>
    </message>
    <message>
        <source>This is more likely to function on all types of networks, but might be slower than UDP</source>
        <translation>Có nhiều khả năng hoạt động trên mọi loại mạng hơn, nhưng có thể chậm hơn UDP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Cổng</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Obtain DNS server address automatically</source>
        <translation>Tự động lấy địa chỉ máy chủ DNS</translation>
    </message>
    <message>
        <source>Use the following DNS server addresses</source>
        <translation>Sử dụng các địa chỉ máy chủ DNS sau</translation>
    </message>
    <message>
        <source>Preffered DNS server</source>
        <translation>Máy chủ DNS ưu tiên</translation>
    </message>
    <message>
        <source>Alternate DNS server</source>
        <translation>Máy chủ DNS thay thế</translation>
    </message>
    <message>
        <source>Threat protection</source>
        <translation>Bảo vệ khỏi mối đe dọa</translation>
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
    <name>CriticalMessageWindow</name>
    <message>
        <source>Critical error, exiting (Click &apos;Show logs&apos; for details).</source>
        <translation>Lỗi nghiêm trọng, chương trình sẽ thoát (nhấn &quot;Hiện nhật ký&quot; để xem chi tiết).</translation>
    </message>
    <message>
        <source>Show logs</source>
        <translation>Hiện nhật ký</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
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
    <name>FeedbackDialog</name>
    <message>
        <source>Feedback</source>
        <translation>Phản hồi</translation>
    </message>
    <message>
        <source>Can&apos;t send the message. Please try again later.</source>
        <translation>Không thể gửi tin nhắn. Vui lòng thử lại sau.</translation>
    </message>
    <message>
        <source>I would like to</source>
        <translation>Tôi muốn</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Báo lỗi</translation>
    </message>
    <message>
        <source>Send a suggestion</source>
        <translation>Gửi góp ý</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tiêu đề</translation>
    </message>
    <message>
        <source>At least 3 characters</source>
        <translation>Ít nhất 3 ký tự</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Enter a valid email address</source>
        <translation>Nhập địa chỉ email hợp lệ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message>
        <source>More than 10 characters</source>
        <translation>Hơn 10 ký tự</translation>
    </message>
    <message>
        <source>%1 of %2 characters</source>
        <translation>%1 trên %2 ký tự</translation>
    </message>
    <message>
        <source>Attach logs</source>
        <translation>Đính kèm nhật ký</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Gửi</translation>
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
    <name>GeneralSettingsColumn</name>
    <message>
        <source>Authentication</source>
        <translation>Xác thực</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>Account ID</source>
        <translation>ID tài khoản</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Cập nhật</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Đã cập nhật</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Khởi động</translation>
    </message>
    <message>
        <source>Launch %1 on %2 startup</source>
        <translation>Chạy %1 khi %2 khởi động</translation>
    </message>
    <message>
        <source>Connect to the last used location when %1 is launched</source>
        <translation>Kết nối đến vị trí dùng gần nhất khi mở %1</translation>
    </message>
    <message>
        <source>Re-establish VPN connection if disconnected or dropped</source>
        <translation>Tự kết nối lại VPN khi bị ngắt hoặc rớt</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Khởi động thu nhỏ</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>In the system tray</source>
        <translation>Trong khay hệ thống</translation>
    </message>
    <message>
        <source>In the taskbar</source>
        <translation>Trên thanh tác vụ</translation>
    </message>
    <message>
        <source>Kill switch</source>
        <translation>Công tắc ngắt</translation>
    </message>
    <message>
        <source>Enable Network lock (Internet kill switch). Available only for OpenVPN</source>
        <translation>Bật khóa mạng (công tắc ngắt Internet). Chỉ dùng được với OpenVPN</translation>
    </message>
    <message>
        <source>Network Lock ensures your Internet traffic goes through %1 secure tunnel and stops all traffic if %1 disconnects unexpectedly</source>
        <translation>Khóa mạng đảm bảo lưu lượng Internet của bạn đi qua đường hầm bảo mật của %1 và chặn mọi lưu lượng nếu %1 bị ngắt bất ngờ</translation>
    </message>
    <message>
        <source>Allow access to local network devices such as shares printers</source>
        <translation>Cho phép truy cập thiết bị trong mạng cục bộ như thư mục chia sẻ và máy in</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Khác</translation>
    </message>
    <message>
        <source>Automatically update application</source>
        <translation>Tự động cập nhật ứng dụng</translation>
    </message>
    <message>
        <source>Show notifications</source>
        <translation>Hiện thông báo</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Scale (restart required)</source>
        <translation>Tỷ lệ (cần khởi động lại)</translation>
    </message>
    <message>
        <source>ScrollBar policy</source>
        <translation>Thanh cuộn</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>Show logs collected by application</source>
        <translation>Hiện nhật ký do ứng dụng thu thập</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>Mở thư mục nhật ký</translation>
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
        <translation>Công tắc ngắt đã kích hoạt</translation>
    </message>
    <message>
        <source>Connection to Internet is blocked</source>
        <translation>Kết nối Internet đang bị chặn</translation>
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
        <translation>Chưa đặt</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>Log</source>
        <translation>Nhật ký</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Open the log folder</source>
        <translation>Mở thư mục nhật ký</translation>
    </message>
    <message>
        <source>Autoscroll</source>
        <translation>Tự động cuộn</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>The username or password is not correct</source>
        <translation>Tên người dùng hoặc mật khẩu không đúng</translation>
    </message>
    <message>
        <source>Login to your account</source>
        <translation>Đăng nhập vào tài khoản</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Ghi nhớ đăng nhập</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>No account?</source>
        <translation>Chưa có tài khoản?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Đăng ký</translation>
    </message>
    <message>
        <source>Forgot password</source>
        <translation>Quên mật khẩu</translation>
    </message>
</context>
<context>
    <name>LoginTextField</name>
    <message>
        <source>Hide password</source>
        <translation>Ẩn mật khẩu</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Hiện mật khẩu</translation>
    </message>
</context>
<context>
    <name>MenuPanel</name>
    <message>
        <source>Expand menu</source>
        <translation>Mở rộng menu</translation>
    </message>
    <message>
        <source>Collapse menu</source>
        <translation>Thu gọn menu</translation>
    </message>
    <message>
        <source>Server list</source>
        <translation>Danh sách máy chủ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Dark mode</source>
        <translation>Chế độ tối</translation>
    </message>
    <message>
        <source>Wide screen</source>
        <translation>Màn hình rộng</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Phản hồi</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Tài khoản</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Thoát</translation>
    </message>
</context>
<context>
    <name>NBusyIndicator</name>
    <message>
        <source>Please wait</source>
        <translation>Vui lòng chờ</translation>
    </message>
</context>
<context>
    <name>NDialog</name>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>NListItem</name>
    <message>
        <source>Remove from favourites</source>
        <translation>Bỏ khỏi mục yêu thích</translation>
    </message>
    <message>
        <source>Add to favourites</source>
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
    <name>NNavigationPage</name>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
</context>
<context>
    <name>NTextMenu</name>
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
    <name>NetworkApi</name>
    <message>
        <source>The server refused the login without giving a reason.</source>
        <translation>Máy chủ đã từ chối đăng nhập mà không nêu lý do.</translation>
    </message>
    <message>
        <source>The server refused the message without giving a reason.</source>
        <translation>Máy chủ đã từ chối tin nhắn mà không nêu lý do.</translation>
    </message>
</context>
<context>
    <name>NewVersionNotificationWindow</name>
    <message>
        <source>New version found.
Do you want to update to version %1?</source>
        <translation>Đã có phiên bản mới.
Bạn có muốn cập nhật lên phiên bản %1 không?</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Bỏ qua</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Cập nhật</translation>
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
    <message>
        <source>Error: the user name or the password contains a line break</source>
        <translation>Lỗi: tên người dùng hoặc mật khẩu chứa ký tự xuống dòng</translation>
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
    <name>ServerListPage</name>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Server list</source>
        <translation>Danh sách máy chủ</translation>
    </message>
    <message>
        <source>Search location</source>
        <translation>Tìm vị trí</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Xóa tìm kiếm</translation>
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
    <name>SettingsItem</name>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Nâng cao</translation>
    </message>
    <message>
        <source>Settings sections</source>
        <translation>Các mục cài đặt</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Advanced</source>
        <translation>Nâng cao</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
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
    <name>ThreatWindow</name>
    <message>
        <source>Threat secured</source>
        <translation>Đã chặn mối đe dọa</translation>
    </message>
    <message>
        <source>We’ve safely aborted connection on</source>
        <translation>Chúng tôi đã hủy an toàn kết nối tới</translation>
    </message>
    <message>
        <source>because it was infected</source>
        <translation>vì nó đã bị nhiễm độc</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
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
    <name>VpnConnectButton</name>
    <message>
        <source>Disconnect</source>
        <translation>Ngắt kết nối</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Kết nối</translation>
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
    <name>VpnConnectionHandler</name>
    <message>
        <source>VPN connection already exists</source>
        <translation>Đã có kết nối VPN</translation>
    </message>
    <message>
        <source>Disconnection in progress...</source>
        <translation>Đang ngắt kết nối...</translation>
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
    <name>VpnLocationItem</name>
    <message>
        <source>Location: %1</source>
        <translation>Vị trí: %1</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Vị trí</translation>
    </message>
</context>
<context>
    <name>VpnPage</name>
    <message>
        <source>You are not protected</source>
        <translation>Bạn chưa được bảo vệ</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Đang chuẩn bị...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Đang kết nối...</translation>
    </message>
    <message>
        <source>Your connection is secure</source>
        <translation>Kết nối của bạn an toàn</translation>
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
        <source>Connection error</source>
        <translation>Lỗi kết nối</translation>
    </message>
    <message>
        <source>Connection time</source>
        <translation>Thời gian kết nối</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Tải lên</translation>
    </message>
    <message>
        <source>System service is not running!</source>
        <translation>Dịch vụ hệ thống không chạy!</translation>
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
