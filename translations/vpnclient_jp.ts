<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Application</name>
    <message>
        <source>Installation is not valid!</source>
        <translation>インストールが正しくありません！</translation>
    </message>
    <message>
        <source>Cannot find usable network interfaces!</source>
        <translation>使用可能なネットワークインターフェースが見つかりません！</translation>
    </message>
    <message>
        <source>Settings are not writeable! Check config file!</source>
        <translation>設定を書き込めません！設定ファイルを確認してください！</translation>
    </message>
    <message>
        <source>will be keep running in background</source>
        <translation>はバックグラウンドで動作し続けます</translation>
    </message>
</context>
<context>
    <name>ConnectionState</name>
    <message>
        <source>Disconnected</source>
        <translation>切断済み</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>準備中</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>接続中...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>切断中...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>再接続中...</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>エラー！</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>DnsController</name>
    <message>
        <source>DNS error: %1</source>
        <translation>DNS エラー: %1</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>Couldn&apos;t detect any system tray on this system.</source>
        <translation>このシステムではシステムトレイが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Your installation is corrupted.</source>
        <translation>インストールが破損しています。</translation>
    </message>
</context>
<context>
    <name>KillSwitchController</name>
    <message>
        <source>Kill switch error: %1</source>
        <translation>キルスイッチのエラー: %1</translation>
    </message>
</context>
<context>
    <name>Location</name>
    <message>
        <source>Not set</source>
        <translation>未設定</translation>
    </message>
</context>
<context>
    <name>OpenVpnClient</name>
    <message>
        <source>OpenVPN server is empty!</source>
        <translation>OpenVPN サーバーが指定されていません！</translation>
    </message>
    <message>
        <source>Error: Wrong Username/Password</source>
        <translation>エラー：ユーザー名またはパスワードが正しくありません</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Some packages are missing, please install.</source>
        <translation>一部のパッケージが不足しています。インストールしてください。</translation>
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
        <translation>お気に入りのサーバー</translation>
    </message>
    <message>
        <source>Recent Servers</source>
        <translation>最近使ったサーバー</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>未選択</translation>
    </message>
</context>
<context>
    <name>SystemTray</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>切断済み</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
</context>
<context>
    <name>VpnClient</name>
    <message>
        <source>Can&apos;t start communication server!</source>
        <translation>通信サーバーを起動できません！</translation>
    </message>
</context>
<context>
    <name>VpnConnectionInfo</name>
    <message>
        <source>Username or password is empty!</source>
        <translation>ユーザー名またはパスワードが入力されていません！</translation>
    </message>
    <message>
        <source>VPN server IP is empty!</source>
        <translation>VPN サーバーの IP が指定されていません！</translation>
    </message>
    <message>
        <source>Best in</source>
        <translation>最適なサーバー</translation>
    </message>
</context>
<context>
    <name>VpnCore</name>
    <message>
        <source>Updating...</source>
        <translation>更新中...</translation>
    </message>
    <message>
        <source>There are no ports for this connection</source>
        <translation>この接続に使用できるポートがありません</translation>
    </message>
    <message>
        <source>Auto reconnection</source>
        <translation>自動再接続</translation>
    </message>
    <message>
        <source>Your current IP</source>
        <translation>現在の IP</translation>
    </message>
</context>
<context>
    <name>WireGuardClient</name>
    <message>
        <source>Server name is empty!</source>
        <translation>サーバー名が指定されていません！</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Classic view.</source>
        <translation>クラシック表示。</translation>
    </message>
    <message>
        <source>Initial setup.</source>
        <translation>初期設定。</translation>
    </message>
</context>
</TS>
