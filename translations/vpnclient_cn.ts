<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AContextMenu</name>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Installation is not valid!</source>
        <translation>安装无效！</translation>
    </message>
    <message>
        <source>Cannot find usable network interfaces!</source>
        <translation>找不到可用的网络接口！</translation>
    </message>
    <message>
        <source>Settings are not writeable! Check config file!</source>
        <translation>无法写入设置！请检查配置文件！</translation>
    </message>
    <message>
        <source>will be keep running in background</source>
        <translation>将在后台继续运行</translation>
    </message>
</context>
<context>
    <name>ColorEditor</name>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Color value</source>
        <translation>颜色值</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <source>Server location</source>
        <translation>服务器位置</translation>
    </message>
    <message>
        <source>Choose a location</source>
        <translation>选择位置</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下载</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>已上传</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>正在断开...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>正在重新连接...</translation>
    </message>
</context>
<context>
    <name>ConnectionState</name>
    <message>
        <source>Disconnected</source>
        <translation>已断开</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>正在准备</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>正在断开...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>正在重新连接...</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>出错！</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>DnsController</name>
    <message>
        <source>DNS error: %1</source>
        <translation>DNS 错误：%1</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>Couldn&apos;t detect any system tray on this system.</source>
        <translation>未在此系统上检测到系统托盘。</translation>
    </message>
    <message>
        <source>Your installation is corrupted.</source>
        <translation>您的安装已损坏。</translation>
    </message>
</context>
<context>
    <name>KillSwitchController</name>
    <message>
        <source>Kill switch error: %1</source>
        <translation>断网保护错误：%1</translation>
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
        <translation>未设置</translation>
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
        <translation>标签 1</translation>
    </message>
    <message>
        <source>Label 4</source>
        <translation>标签 4</translation>
    </message>
    <message>
        <source>Text field</source>
        <translation>文本框</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>按钮</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>项目 %1</translation>
    </message>
    <message>
        <source>Radio button 1</source>
        <translation>单选按钮 1</translation>
    </message>
    <message>
        <source>Radio button 2</source>
        <translation>单选按钮 2</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>开关</translation>
    </message>
    <message>
        <source>Tab1</source>
        <translation>标签页1</translation>
    </message>
    <message>
        <source>Tab2</source>
        <translation>标签页2</translation>
    </message>
    <message>
        <source>Switch OFF</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Switch ON</source>
        <translation>开启</translation>
    </message>
</context>
<context>
    <name>OpenVpnClient</name>
    <message>
        <source>OpenVPN server is empty!</source>
        <translation>未指定 OpenVPN 服务器！</translation>
    </message>
    <message>
        <source>Error: Wrong Username/Password</source>
        <translation>错误：用户名或密码不正确</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Some packages are missing, please install.</source>
        <translation>缺少部分软件包，请安装。</translation>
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
        <translation>收藏的服务器</translation>
    </message>
    <message>
        <source>Recent Servers</source>
        <translation>最近使用的服务器</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>未选择</translation>
    </message>
</context>
<context>
    <name>ServerListPanel</name>
    <message>
        <source>Serverlist</source>
        <translation>服务器列表</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Search location</source>
        <translation>搜索位置</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>推荐</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>No items to display</source>
        <translation>没有可显示的项目</translation>
    </message>
</context>
<context>
    <name>ServerListRow</name>
    <message>
        <source>Remove from favorites</source>
        <translation>从收藏中移除</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>添加到收藏</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>收起</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>展开</translation>
    </message>
</context>
<context>
    <name>SystemTray</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已断开</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
</context>
<context>
    <name>ThemeEditorContent</name>
    <message>
        <source>Choose an image</source>
        <translation>选择图片</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.svg)</source>
        <translation>图片 (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>ThemeEditorWindow</name>
    <message>
        <source>Theme editor</source>
        <translation>主题编辑器</translation>
    </message>
    <message>
        <source>Cannot open the theme file &apos;%1&apos;</source>
        <translation>无法打开主题文件“%1”</translation>
    </message>
    <message>
        <source>Cannot save the theme file &apos;%1&apos;</source>
        <translation>无法保存主题文件“%1”</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Swap colors</source>
        <translation>交换颜色</translation>
    </message>
    <message>
        <source>Copy from Light to Dark</source>
        <translation>从浅色复制到深色</translation>
    </message>
    <message>
        <source>Copy from Dark to Light</source>
        <translation>从深色复制到浅色</translation>
    </message>
    <message>
        <source>Open a theme file</source>
        <translation>打开主题文件</translation>
    </message>
    <message>
        <source>Theme files (*.ini)</source>
        <translation>主题文件 (*.ini)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>ThemePreview</name>
    <message>
        <source>Section</source>
        <translation>分区</translation>
    </message>
    <message>
        <source>Label 1</source>
        <translation>标签 1</translation>
    </message>
    <message>
        <source>Label 2</source>
        <translation>标签 2</translation>
    </message>
    <message>
        <source>Label 3</source>
        <translation>标签 3</translation>
    </message>
    <message>
        <source>Label 4</source>
        <translation>标签 4</translation>
    </message>
    <message>
        <source>Label 5</source>
        <translation>标签 5</translation>
    </message>
    <message>
        <source>Text field</source>
        <translation>文本框</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>按钮</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>项目 %1</translation>
    </message>
    <message>
        <source>Radio button 1</source>
        <translation>单选按钮 1</translation>
    </message>
    <message>
        <source>Radio button 2</source>
        <translation>单选按钮 2</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>开关</translation>
    </message>
    <message>
        <source>Tab1</source>
        <translation>标签页1</translation>
    </message>
    <message>
        <source>Tab2</source>
        <translation>标签页2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>ThemePropertyRow</name>
    <message>
        <source>light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>选择...</translation>
    </message>
</context>
<context>
    <name>VpnButton</name>
    <message>
        <source>SWITCH OFF</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>SWITCH ON</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>时长</translation>
    </message>
</context>
<context>
    <name>VpnClient</name>
    <message>
        <source>Can&apos;t start communication server!</source>
        <translation>无法启动通信服务器！</translation>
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
        <translation>用户名或密码为空！</translation>
    </message>
    <message>
        <source>VPN server IP is empty!</source>
        <translation>VPN 服务器 IP 为空！</translation>
    </message>
    <message>
        <source>Best in</source>
        <translation>最佳服务器</translation>
    </message>
</context>
<context>
    <name>VpnCore</name>
    <message>
        <source>Updating...</source>
        <translation>正在更新...</translation>
    </message>
    <message>
        <source>There are no ports for this connection</source>
        <translation>此连接没有可用端口</translation>
    </message>
    <message>
        <source>Auto reconnection</source>
        <translation>自动重新连接</translation>
    </message>
    <message>
        <source>Your current IP</source>
        <translation>您当前的 IP</translation>
    </message>
</context>
<context>
    <name>WireGuardClient</name>
    <message>
        <source>Server name is empty!</source>
        <translation>服务器名称为空！</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Classic view.</source>
        <translation>经典视图。</translation>
    </message>
    <message>
        <source>Initial setup.</source>
        <translation>初始设置。</translation>
    </message>
    <message>
        <source>System service is not running!</source>
        <translation>系统服务未运行！</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
</TS>
