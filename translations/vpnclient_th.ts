<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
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
    <name>DnsController</name>
    <message>
        <source>DNS error: %1</source>
        <translation>ข้อผิดพลาด DNS: %1</translation>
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
    <name>Location</name>
    <message>
        <source>Not set</source>
        <translation>ยังไม่ได้ตั้งค่า</translation>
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
    <name>VpnClient</name>
    <message>
        <source>Can&apos;t start communication server!</source>
        <translation>ไม่สามารถเริ่มเซิร์ฟเวอร์สื่อสารได้!</translation>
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
</context>
</TS>
