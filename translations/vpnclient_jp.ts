<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AContextMenu</name>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
</context>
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
    <name>ColorEditor</name>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明度</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Color value</source>
        <translation>色の値</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>サーバーの場所</translation>
    </message>
    <message>
        <source>Choose a location</source>
        <translation>場所を選択</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>接続中...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>切断中...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>再接続中...</translation>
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
        <translation>未設定</translation>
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
        <translation>ラベル 1</translation>
    </message>
    <message>
        <source>Label 4</source>
        <translation>ラベル 4</translation>
    </message>
    <message>
        <source>Text field</source>
        <translation>テキストフィールド</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>ボタン</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>項目 %1</translation>
    </message>
    <message>
        <source>Radio button 1</source>
        <translation>ラジオボタン 1</translation>
    </message>
    <message>
        <source>Radio button 2</source>
        <translation>ラジオボタン 2</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>スイッチ</translation>
    </message>
    <message>
        <source>Tab1</source>
        <translation>タブ1</translation>
    </message>
    <message>
        <source>Tab2</source>
        <translation>タブ2</translation>
    </message>
    <message>
        <source>Switch OFF</source>
        <translation>オフにする</translation>
    </message>
    <message>
        <source>Switch ON</source>
        <translation>オンにする</translation>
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
    <name>ServerListPanel</name>
    <message>
        <source>Serverlist</source>
        <translation>サーバー一覧</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Search location</source>
        <translation>場所を検索</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>おすすめ</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>No items to display</source>
        <translation>表示する項目がありません</translation>
    </message>
</context>
<context>
    <name>ServerListRow</name>
    <message>
        <source>Remove from favorites</source>
        <translation>お気に入りから削除</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>お気に入りに追加</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>折りたたむ</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>展開</translation>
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
    <name>ThemeEditorContent</name>
    <message>
        <source>Choose an image</source>
        <translation>画像を選択</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.svg)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>ThemeEditorWindow</name>
    <message>
        <source>Theme editor</source>
        <translation>テーマエディター</translation>
    </message>
    <message>
        <source>Cannot open the theme file &apos;%1&apos;</source>
        <translation>テーマファイル「%1」を開けません</translation>
    </message>
    <message>
        <source>Cannot save the theme file &apos;%1&apos;</source>
        <translation>テーマファイル「%1」を保存できません</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Swap colors</source>
        <translation>色を入れ替える</translation>
    </message>
    <message>
        <source>Copy from Light to Dark</source>
        <translation>ライトからダークへコピー</translation>
    </message>
    <message>
        <source>Copy from Dark to Light</source>
        <translation>ダークからライトへコピー</translation>
    </message>
    <message>
        <source>Open a theme file</source>
        <translation>テーマファイルを開く</translation>
    </message>
    <message>
        <source>Theme files (*.ini)</source>
        <translation>テーマファイル (*.ini)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>ThemePreview</name>
    <message>
        <source>Section</source>
        <translation>セクション</translation>
    </message>
    <message>
        <source>Label 1</source>
        <translation>ラベル 1</translation>
    </message>
    <message>
        <source>Label 2</source>
        <translation>ラベル 2</translation>
    </message>
    <message>
        <source>Label 3</source>
        <translation>ラベル 3</translation>
    </message>
    <message>
        <source>Label 4</source>
        <translation>ラベル 4</translation>
    </message>
    <message>
        <source>Label 5</source>
        <translation>ラベル 5</translation>
    </message>
    <message>
        <source>Text field</source>
        <translation>テキストフィールド</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>ボタン</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>項目 %1</translation>
    </message>
    <message>
        <source>Radio button 1</source>
        <translation>ラジオボタン 1</translation>
    </message>
    <message>
        <source>Radio button 2</source>
        <translation>ラジオボタン 2</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>スイッチ</translation>
    </message>
    <message>
        <source>Tab1</source>
        <translation>タブ1</translation>
    </message>
    <message>
        <source>Tab2</source>
        <translation>タブ2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>ThemePropertyRow</name>
    <message>
        <source>light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>選択...</translation>
    </message>
</context>
<context>
    <name>VpnButton</name>
    <message>
        <source>SWITCH OFF</source>
        <translation>オフにする</translation>
    </message>
    <message>
        <source>SWITCH ON</source>
        <translation>オンにする</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>接続時間</translation>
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
    <message>
        <source>System service is not running!</source>
        <translation>システムサービスが実行されていません！</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
</TS>
