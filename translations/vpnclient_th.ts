<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name>AContextMenu</name>
    <message>
        <source>Cut</source>
        <translation>ตัด</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>วาง</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>เวอร์ชัน</translation>
    </message>
</context>
<context>
    <name>AccountDialog</name>
    <message>
        <source>Account</source>
        <translation>บัญชี</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>อัปเดตเมื่อ</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>สร้างเมื่อ</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>ออกจากระบบ</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsColumn</name>
    <message>
        <source>Protocol</source>
        <translation>โปรโตคอล</translation>
    </message>
    <message>
        <source>Fast, modern, secure VPN channel</source>
        <translation>ช่องทาง VPN ที่รวดเร็ว ทันสมัย และปลอดภัย</translation>
    </message>
    <message>
        <source>UDP - OpenVPN</source>
        <translation>UDP - OpenVPN</translation>
    </message>
    <message>
        <source>This usually offers the best combination of speed and security, but may not work on all networks</source>
        <translation>โดยทั่วไปให้ความเร็วและความปลอดภัยที่สมดุลที่สุด แต่อาจใช้ไม่ได้กับทุกเครือข่าย</translation>
    </message>
    <message>
        <source>TCP - OpenVPN</source>
        <translation>TCP - OpenVPN</translation>
    </message>
    <message>
        <source>This is more likely to function on all types of networks, but might be slower than UDP</source>
        <translation>มีแนวโน้มใช้งานได้กับเครือข่ายทุกประเภทมากกว่า แต่อาจช้ากว่า UDP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>พอร์ต</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Obtain DNS server address automatically</source>
        <translation>รับที่อยู่เซิร์ฟเวอร์ DNS โดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>Use the following DNS server addresses</source>
        <translation>ใช้ที่อยู่เซิร์ฟเวอร์ DNS ต่อไปนี้</translation>
    </message>
    <message>
        <source>Preffered DNS server</source>
        <translation>เซิร์ฟเวอร์ DNS ที่ต้องการ</translation>
    </message>
    <message>
        <source>Alternate DNS server</source>
        <translation>เซิร์ฟเวอร์ DNS สำรอง</translation>
    </message>
    <message>
        <source>Threat protection</source>
        <translation>การป้องกันภัยคุกคาม</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Installation is not valid!</source>
        <translation>การติดตั้งไม่ถูกต้อง!</translation>
    </message>
    <message>
        <source>Cannot find usable network interfaces!</source>
        <translation>ไม่พบอินเทอร์เฟซเครือข่ายที่ใช้งานได้!</translation>
    </message>
    <message>
        <source>Settings are not writeable! Check config file!</source>
        <translation>ไม่สามารถบันทึกการตั้งค่าได้! โปรดตรวจสอบไฟล์การกำหนดค่า!</translation>
    </message>
    <message>
        <source>will be keep running in background</source>
        <translation>จะยังคงทำงานอยู่เบื้องหลัง</translation>
    </message>
</context>
<context>
    <name>ColorEditor</name>
    <message>
        <source>Hue</source>
        <translation>สีสัน</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>ความอิ่มตัว</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>ความสว่าง</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>ความทึบ</translation>
    </message>
    <message>
        <source>Color value</source>
        <translation>ค่าสี</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <source>Server location</source>
        <translation>ตำแหน่งเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Choose a location</source>
        <translation>เลือกตำแหน่ง</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>ดาวน์โหลดแล้ว</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>อัปโหลดแล้ว</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>กำลังเชื่อมต่อ...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>กำลังตัดการเชื่อมต่อ...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>กำลังเชื่อมต่อใหม่...</translation>
    </message>
</context>
<context>
    <name>ConnectionState</name>
    <message>
        <source>Disconnected</source>
        <translation>ตัดการเชื่อมต่อแล้ว</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>กำลังเตรียมการ</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>กำลังเชื่อมต่อ...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>เชื่อมต่อแล้ว</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>กำลังตัดการเชื่อมต่อ...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>กำลังเชื่อมต่อใหม่...</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>เกิดข้อผิดพลาด!</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>ไม่ทราบ</translation>
    </message>
</context>
<context>
    <name>CriticalMessageWindow</name>
    <message>
        <source>Critical error, exiting (Click &apos;Show logs&apos; for details).</source>
        <translation>เกิดข้อผิดพลาดร้ายแรง กำลังปิดโปรแกรม (คลิก &quot;แสดงบันทึก&quot; เพื่อดูรายละเอียด)</translation>
    </message>
    <message>
        <source>Show logs</source>
        <translation>แสดงบันทึก</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>DnsController</name>
    <message>
        <source>DNS error: %1</source>
        <translation>ข้อผิดพลาด DNS: %1</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Feedback</source>
        <translation>ข้อเสนอแนะ</translation>
    </message>
    <message>
        <source>Can&apos;t send the message. Please try again later.</source>
        <translation>ไม่สามารถส่งข้อความได้ โปรดลองอีกครั้งภายหลัง</translation>
    </message>
    <message>
        <source>I would like to</source>
        <translation>ฉันต้องการ</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>รายงานข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Send a suggestion</source>
        <translation>ส่งข้อเสนอแนะ</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>หัวข้อ</translation>
    </message>
    <message>
        <source>At least 3 characters</source>
        <translation>อย่างน้อย 3 ตัวอักษร</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>อีเมล</translation>
    </message>
    <message>
        <source>Enter a valid email address</source>
        <translation>ป้อนที่อยู่อีเมลที่ถูกต้อง</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>รายละเอียด</translation>
    </message>
    <message>
        <source>More than 10 characters</source>
        <translation>มากกว่า 10 ตัวอักษร</translation>
    </message>
    <message>
        <source>%1 of %2 characters</source>
        <translation>%1 จาก %2 ตัวอักษร</translation>
    </message>
    <message>
        <source>Attach logs</source>
        <translation>แนบบันทึก</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>ส่ง</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Auto</source>
        <translation>อัตโนมัติ</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsColumn</name>
    <message>
        <source>Authentication</source>
        <translation>การยืนยันตัวตน</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>Account ID</source>
        <translation>รหัสบัญชี</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>อัปเดต</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>อัปเดตแล้ว</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>การเริ่มต้น</translation>
    </message>
    <message>
        <source>Launch %1 on %2 startup</source>
        <translation>เปิด %1 เมื่อ %2 เริ่มทำงาน</translation>
    </message>
    <message>
        <source>Connect to the last used location when %1 is launched</source>
        <translation>เชื่อมต่อกับตำแหน่งที่ใช้ล่าสุดเมื่อเปิด %1</translation>
    </message>
    <message>
        <source>Re-establish VPN connection if disconnected or dropped</source>
        <translation>เชื่อมต่อ VPN ใหม่หากถูกตัดหรือหลุด</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>เริ่มแบบย่อหน้าต่าง</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>ปิดใช้งาน</translation>
    </message>
    <message>
        <source>In the system tray</source>
        <translation>ในถาดระบบ</translation>
    </message>
    <message>
        <source>In the taskbar</source>
        <translation>ในแถบงาน</translation>
    </message>
    <message>
        <source>Kill switch</source>
        <translation>คิลสวิตช์</translation>
    </message>
    <message>
        <source>Enable Network lock (Internet kill switch). Available only for OpenVPN</source>
        <translation>เปิดใช้การล็อกเครือข่าย (คิลสวิตช์อินเทอร์เน็ต) ใช้ได้กับ OpenVPN เท่านั้น</translation>
    </message>
    <message>
        <source>Network Lock ensures your Internet traffic goes through %1 secure tunnel and stops all traffic if %1 disconnects unexpectedly</source>
        <translation>การล็อกเครือข่ายทำให้ทราฟฟิกอินเทอร์เน็ตของคุณผ่านอุโมงค์ที่ปลอดภัยของ %1 และหยุดทราฟฟิกทั้งหมดหาก %1 ตัดการเชื่อมต่อโดยไม่คาดคิด</translation>
    </message>
    <message>
        <source>Allow access to local network devices such as shares printers</source>
        <translation>อนุญาตให้เข้าถึงอุปกรณ์ในเครือข่ายภายใน เช่น โฟลเดอร์ที่แชร์และเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>อื่น ๆ</translation>
    </message>
    <message>
        <source>Automatically update application</source>
        <translation>อัปเดตแอปพลิเคชันโดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>Show notifications</source>
        <translation>แสดงการแจ้งเตือน</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Scale (restart required)</source>
        <translation>มาตราส่วน (ต้องเริ่มโปรแกรมใหม่)</translation>
    </message>
    <message>
        <source>ScrollBar policy</source>
        <translation>แถบเลื่อน</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>On</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Show logs collected by application</source>
        <translation>แสดงบันทึกที่แอปพลิเคชันเก็บไว้</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>เปิดโฟลเดอร์บันทึก</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>Couldn&apos;t detect any system tray on this system.</source>
        <translation>ไม่พบถาดระบบบนระบบนี้</translation>
    </message>
    <message>
        <source>Your installation is corrupted.</source>
        <translation>การติดตั้งของคุณเสียหาย</translation>
    </message>
</context>
<context>
    <name>KillSwitchController</name>
    <message>
        <source>Kill switch error: %1</source>
        <translation>ข้อผิดพลาดของคิลสวิตช์: %1</translation>
    </message>
</context>
<context>
    <name>KillSwitchDialog</name>
    <message>
        <source>Killswitch event</source>
        <translation>คิลสวิตช์ทำงาน</translation>
    </message>
    <message>
        <source>Connection to Internet is blocked</source>
        <translation>การเชื่อมต่ออินเทอร์เน็ตถูกบล็อก</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>Location</name>
    <message>
        <source>Not set</source>
        <translation>ยังไม่ได้ตั้งค่า</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>Log</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Open the log folder</source>
        <translation>เปิดโฟลเดอร์บันทึก</translation>
    </message>
    <message>
        <source>Autoscroll</source>
        <translation>เลื่อนอัตโนมัติ</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>The username or password is not correct</source>
        <translation>ชื่อผู้ใช้หรือรหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Login to your account</source>
        <translation>เข้าสู่ระบบบัญชีของคุณ</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>จดจำฉัน</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>เข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>No account?</source>
        <translation>ยังไม่มีบัญชี?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>สมัครสมาชิก</translation>
    </message>
    <message>
        <source>Forgot password</source>
        <translation>ลืมรหัสผ่าน</translation>
    </message>
</context>
<context>
    <name>LoginTextField</name>
    <message>
        <source>Hide password</source>
        <translation>ซ่อนรหัสผ่าน</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>แสดงรหัสผ่าน</translation>
    </message>
</context>
<context>
    <name>MenuPanel</name>
    <message>
        <source>Expand menu</source>
        <translation>ขยายเมนู</translation>
    </message>
    <message>
        <source>Collapse menu</source>
        <translation>ย่อเมนู</translation>
    </message>
    <message>
        <source>Server list</source>
        <translation>รายการเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Dark mode</source>
        <translation>โหมดมืด</translation>
    </message>
    <message>
        <source>Wide screen</source>
        <translation>จอกว้าง</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>ข้อเสนอแนะ</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>บัญชี</translation>
    </message>
    <message>
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>ออก</translation>
    </message>
</context>
<context>
    <name>NBusyIndicator</name>
    <message>
        <source>Please wait</source>
        <translation>โปรดรอสักครู่</translation>
    </message>
</context>
<context>
    <name>NDialog</name>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>NListItem</name>
    <message>
        <source>Remove from favourites</source>
        <translation>นำออกจากรายการโปรด</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>เพิ่มในรายการโปรด</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>ยุบ</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>ขยาย</translation>
    </message>
</context>
<context>
    <name>NNavigationPage</name>
    <message>
        <source>Back</source>
        <translation>ย้อนกลับ</translation>
    </message>
</context>
<context>
    <name>NTextMenu</name>
    <message>
        <source>Cut</source>
        <translation>ตัด</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>วาง</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
</context>
<context>
    <name>NThemeWindow</name>
    <message>
        <source>Label 1</source>
        <translation>ป้ายกำกับ 1</translation>
    </message>
    <message>
        <source>Label 4</source>
        <translation>ป้ายกำกับ 4</translation>
    </message>
    <message>
        <source>Text field</source>
        <translation>ช่องข้อความ</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>ปุ่ม</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>รายการ %1</translation>
    </message>
    <message>
        <source>Radio button 1</source>
        <translation>ปุ่มตัวเลือก 1</translation>
    </message>
    <message>
        <source>Radio button 2</source>
        <translation>ปุ่มตัวเลือก 2</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>สวิตช์</translation>
    </message>
    <message>
        <source>Tab1</source>
        <translation>แท็บ1</translation>
    </message>
    <message>
        <source>Tab2</source>
        <translation>แท็บ2</translation>
    </message>
    <message>
        <source>Switch OFF</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Switch ON</source>
        <translation>เปิด</translation>
    </message>
</context>
<context>
    <name>NetworkApi</name>
    <message>
        <source>The server refused the login without giving a reason.</source>
        <translation>เซิร์ฟเวอร์ปฏิเสธการเข้าสู่ระบบโดยไม่ระบุเหตุผล</translation>
    </message>
    <message>
        <source>The server refused the message without giving a reason.</source>
        <translation>เซิร์ฟเวอร์ปฏิเสธข้อความโดยไม่ระบุเหตุผล</translation>
    </message>
</context>
<context>
    <name>NewVersionNotificationWindow</name>
    <message>
        <source>New version found.
Do you want to update to version %1?</source>
        <translation>พบเวอร์ชันใหม่
ต้องการอัปเดตเป็นเวอร์ชัน %1 หรือไม่</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>ข้าม</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>อัปเดต</translation>
    </message>
</context>
<context>
    <name>OpenVpnClient</name>
    <message>
        <source>OpenVPN server is empty!</source>
        <translation>ไม่ได้ระบุเซิร์ฟเวอร์ OpenVPN!</translation>
    </message>
    <message>
        <source>Error: Wrong Username/Password</source>
        <translation>ข้อผิดพลาด: ชื่อผู้ใช้หรือรหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Error: the user name or the password contains a line break</source>
        <translation>ข้อผิดพลาด: ชื่อผู้ใช้หรือรหัสผ่านมีการขึ้นบรรทัดใหม่</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Some packages are missing, please install.</source>
        <translation>ขาดแพ็กเกจบางรายการ โปรดติดตั้ง</translation>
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
        <translation>เซิร์ฟเวอร์ที่ชื่นชอบ</translation>
    </message>
    <message>
        <source>Recent Servers</source>
        <translation>เซิร์ฟเวอร์ล่าสุด</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>ยังไม่ได้เลือก</translation>
    </message>
</context>
<context>
    <name>ServerListPage</name>
    <message>
        <source>Back</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message>
        <source>Server list</source>
        <translation>รายการเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Search location</source>
        <translation>ค้นหาตำแหน่ง</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>ล้างการค้นหา</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>แนะนำ</translation>
    </message>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>ล่าสุด</translation>
    </message>
    <message>
        <source>No items to display</source>
        <translation>ไม่มีรายการที่จะแสดง</translation>
    </message>
</context>
<context>
    <name>ServerListPanel</name>
    <message>
        <source>Serverlist</source>
        <translation>รายการเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Search location</source>
        <translation>ค้นหาตำแหน่ง</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>แนะนำ</translation>
    </message>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>ล่าสุด</translation>
    </message>
    <message>
        <source>No items to display</source>
        <translation>ไม่มีรายการที่จะแสดง</translation>
    </message>
</context>
<context>
    <name>ServerListRow</name>
    <message>
        <source>Remove from favorites</source>
        <translation>นำออกจากรายการโปรด</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>เพิ่มในรายการโปรด</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>ยุบ</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>ขยาย</translation>
    </message>
</context>
<context>
    <name>SettingsItem</name>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>General</source>
        <translation>ทั่วไป</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>ขั้นสูง</translation>
    </message>
    <message>
        <source>Settings sections</source>
        <translation>ส่วนของการตั้งค่า</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Advanced</source>
        <translation>ขั้นสูง</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
</context>
<context>
    <name>SystemTray</name>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>เชื่อมต่อ</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>ตัดการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>ตัดการเชื่อมต่อแล้ว</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>เชื่อมต่อแล้ว</translation>
    </message>
</context>
<context>
    <name>ThemeEditorContent</name>
    <message>
        <source>Choose an image</source>
        <translation>เลือกรูปภาพ</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.svg)</source>
        <translation>รูปภาพ (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>ไฟล์ทั้งหมด (*)</translation>
    </message>
</context>
<context>
    <name>ThemeEditorWindow</name>
    <message>
        <source>Theme editor</source>
        <translation>ตัวแก้ไขธีม</translation>
    </message>
    <message>
        <source>Cannot open the theme file &apos;%1&apos;</source>
        <translation>ไม่สามารถเปิดไฟล์ธีม &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot save the theme file &apos;%1&apos;</source>
        <translation>ไม่สามารถบันทึกไฟล์ธีม &apos;%1&apos;</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ไฟล์</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Swap colors</source>
        <translation>สลับสี</translation>
    </message>
    <message>
        <source>Copy from Light to Dark</source>
        <translation>คัดลอกจากสว่างไปมืด</translation>
    </message>
    <message>
        <source>Copy from Dark to Light</source>
        <translation>คัดลอกจากมืดไปสว่าง</translation>
    </message>
    <message>
        <source>Open a theme file</source>
        <translation>เปิดไฟล์ธีม</translation>
    </message>
    <message>
        <source>Theme files (*.ini)</source>
        <translation>ไฟล์ธีม (*.ini)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>ไฟล์ทั้งหมด (*)</translation>
    </message>
</context>
<context>
    <name>ThemePreview</name>
    <message>
        <source>Section</source>
        <translation>ส่วน</translation>
    </message>
    <message>
        <source>Label 1</source>
        <translation>ป้ายกำกับ 1</translation>
    </message>
    <message>
        <source>Label 2</source>
        <translation>ป้ายกำกับ 2</translation>
    </message>
    <message>
        <source>Label 3</source>
        <translation>ป้ายกำกับ 3</translation>
    </message>
    <message>
        <source>Label 4</source>
        <translation>ป้ายกำกับ 4</translation>
    </message>
    <message>
        <source>Label 5</source>
        <translation>ป้ายกำกับ 5</translation>
    </message>
    <message>
        <source>Text field</source>
        <translation>ช่องข้อความ</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>ปุ่ม</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>รายการ %1</translation>
    </message>
    <message>
        <source>Radio button 1</source>
        <translation>ปุ่มตัวเลือก 1</translation>
    </message>
    <message>
        <source>Radio button 2</source>
        <translation>ปุ่มตัวเลือก 2</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>สวิตช์</translation>
    </message>
    <message>
        <source>Tab1</source>
        <translation>แท็บ1</translation>
    </message>
    <message>
        <source>Tab2</source>
        <translation>แท็บ2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
</context>
<context>
    <name>ThemePropertyRow</name>
    <message>
        <source>light</source>
        <translation>สว่าง</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>มืด</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>เลือก...</translation>
    </message>
</context>
<context>
    <name>ThreatWindow</name>
    <message>
        <source>Threat secured</source>
        <translation>ป้องกันภัยคุกคามแล้ว</translation>
    </message>
    <message>
        <source>We’ve safely aborted connection on</source>
        <translation>เราได้ยกเลิกการเชื่อมต่ออย่างปลอดภัยไปยัง</translation>
    </message>
    <message>
        <source>because it was infected</source>
        <translation>เนื่องจากติดมัลแวร์</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>VpnButton</name>
    <message>
        <source>SWITCH OFF</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>SWITCH ON</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>ระยะเวลา</translation>
    </message>
</context>
<context>
    <name>VpnClient</name>
    <message>
        <source>Can&apos;t start communication server!</source>
        <translation>ไม่สามารถเริ่มเซิร์ฟเวอร์สื่อสารได้!</translation>
    </message>
</context>
<context>
    <name>VpnConnectButton</name>
    <message>
        <source>Disconnect</source>
        <translation>ตัดการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>เชื่อมต่อ</translation>
    </message>
    <message>
        <source>Switch OFF</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Switch ON</source>
        <translation>เปิด</translation>
    </message>
</context>
<context>
    <name>VpnConnectionHandler</name>
    <message>
        <source>VPN connection already exists</source>
        <translation>มีการเชื่อมต่อ VPN อยู่แล้ว</translation>
    </message>
    <message>
        <source>Disconnection in progress...</source>
        <translation>กำลังตัดการเชื่อมต่อ...</translation>
    </message>
</context>
<context>
    <name>VpnConnectionInfo</name>
    <message>
        <source>Username or password is empty!</source>
        <translation>ไม่ได้กรอกชื่อผู้ใช้หรือรหัสผ่าน!</translation>
    </message>
    <message>
        <source>VPN server IP is empty!</source>
        <translation>ไม่ได้ระบุ IP ของเซิร์ฟเวอร์ VPN!</translation>
    </message>
    <message>
        <source>Best in</source>
        <translation>ดีที่สุดใน</translation>
    </message>
</context>
<context>
    <name>VpnCore</name>
    <message>
        <source>Updating...</source>
        <translation>กำลังอัปเดต...</translation>
    </message>
    <message>
        <source>There are no ports for this connection</source>
        <translation>ไม่มีพอร์ตสำหรับการเชื่อมต่อนี้</translation>
    </message>
    <message>
        <source>Auto reconnection</source>
        <translation>เชื่อมต่อใหม่อัตโนมัติ</translation>
    </message>
    <message>
        <source>Your current IP</source>
        <translation>IP ปัจจุบันของคุณ</translation>
    </message>
</context>
<context>
    <name>VpnLocationItem</name>
    <message>
        <source>Location: %1</source>
        <translation>ตำแหน่ง: %1</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>ตำแหน่ง</translation>
    </message>
</context>
<context>
    <name>VpnPage</name>
    <message>
        <source>You are not protected</source>
        <translation>คุณยังไม่ได้รับการป้องกัน</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>กำลังเตรียม...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>กำลังเชื่อมต่อ...</translation>
    </message>
    <message>
        <source>Your connection is secure</source>
        <translation>การเชื่อมต่อของคุณปลอดภัย</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>กำลังตัดการเชื่อมต่อ...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>กำลังเชื่อมต่อใหม่...</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>การเชื่อมต่อผิดพลาด</translation>
    </message>
    <message>
        <source>Connection time</source>
        <translation>เวลาเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>อัปโหลด</translation>
    </message>
    <message>
        <source>System service is not running!</source>
        <translation>บริการของระบบไม่ทำงาน!</translation>
    </message>
</context>
<context>
    <name>WireGuardClient</name>
    <message>
        <source>Server name is empty!</source>
        <translation>ไม่ได้ระบุชื่อเซิร์ฟเวอร์!</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Classic view.</source>
        <translation>มุมมองแบบคลาสสิก</translation>
    </message>
    <message>
        <source>Initial setup.</source>
        <translation>การตั้งค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>System service is not running!</source>
        <translation>บริการระบบไม่ทำงาน!</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
</context>
</TS>
