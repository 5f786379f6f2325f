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
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
</context>
<context>
    <name>AccountDialog</name>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>更新日</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>作成日</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>ログアウト</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsColumn</name>
    <message>
        <source>Protocol</source>
        <translation>プロトコル</translation>
    </message>
    <message>
        <source>Fast, modern, secure VPN channel</source>
        <translation>高速でモダンな安全な VPN チャネル</translation>
    </message>
    <message>
        <source>UDP - OpenVPN</source>
        <translation>UDP - OpenVPN</translation>
    </message>
    <message>
        <source>This usually offers the best combination of speed and security, but may not work on all networks</source>
        <translation>通常は速度と安全性のバランスが最も良いですが、すべてのネットワークで動作するとは限りません</translation>
    </message>
    <message>
        <source>TCP - OpenVPN</source>
        <translation>TCP - OpenVPN</translation>
    </message>
    <message>
        <source>This is more likely to function on all types of networks, but might be slower than UDP</source>
        <translation>あらゆる種類のネットワークで動作しやすいですが、UDP より遅くなる場合があります</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Obtain DNS server address automatically</source>
        <translation>DNS サーバーのアドレスを自動的に取得する</translation>
    </message>
    <message>
        <source>Use the following DNS server addresses</source>
        <translation>次の DNS サーバーのアドレスを使う</translation>
    </message>
    <message>
        <source>Preffered DNS server</source>
        <translation>優先 DNS サーバー</translation>
    </message>
    <message>
        <source>Alternate DNS server</source>
        <translation>代替 DNS サーバー</translation>
    </message>
    <message>
        <source>Threat protection</source>
        <translation>脅威からの保護</translation>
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
    <name>CriticalMessageWindow</name>
    <message>
        <source>Critical error, exiting (Click &apos;Show logs&apos; for details).</source>
        <translation>重大なエラーのため終了します（詳細は「ログを表示」をクリックしてください）。</translation>
    </message>
    <message>
        <source>Show logs</source>
        <translation>ログを表示</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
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
    <name>FeedbackDialog</name>
    <message>
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>Can&apos;t send the message. Please try again later.</source>
        <translation>メッセージを送信できません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>I would like to</source>
        <translation>ご用件</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>不具合を報告する</translation>
    </message>
    <message>
        <source>Send a suggestion</source>
        <translation>提案を送る</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>件名</translation>
    </message>
    <message>
        <source>At least 3 characters</source>
        <translation>3 文字以上で入力してください</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Enter a valid email address</source>
        <translation>有効なメールアドレスを入力してください</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>More than 10 characters</source>
        <translation>11 文字以上で入力してください</translation>
    </message>
    <message>
        <source>%1 of %2 characters</source>
        <translation>%1 / %2 文字</translation>
    </message>
    <message>
        <source>Attach logs</source>
        <translation>ログを添付する</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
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
    <name>GeneralSettingsColumn</name>
    <message>
        <source>Authentication</source>
        <translation>認証</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Account ID</source>
        <translation>アカウント ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>更新しました</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>起動</translation>
    </message>
    <message>
        <source>Launch %1 on %2 startup</source>
        <translation>%2 の起動時に %1 を起動する</translation>
    </message>
    <message>
        <source>Connect to the last used location when %1 is launched</source>
        <translation>%1 の起動時に前回使用した場所に接続する</translation>
    </message>
    <message>
        <source>Re-establish VPN connection if disconnected or dropped</source>
        <translation>VPN 接続が切断されたり途切れたりしたら再接続する</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>最小化して起動</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>In the system tray</source>
        <translation>システムトレイ内</translation>
    </message>
    <message>
        <source>In the taskbar</source>
        <translation>タスクバー内</translation>
    </message>
    <message>
        <source>Kill switch</source>
        <translation>キルスイッチ</translation>
    </message>
    <message>
        <source>Enable Network lock (Internet kill switch). Available only for OpenVPN</source>
        <translation>ネットワークロック（インターネットのキルスイッチ）を有効にする。OpenVPN でのみ使用できます</translation>
    </message>
    <message>
        <source>Network Lock ensures your Internet traffic goes through %1 secure tunnel and stops all traffic if %1 disconnects unexpectedly</source>
        <translation>ネットワークロックはインターネット通信を必ず %1 の安全なトンネル経由にし、%1 が予期せず切断されたときはすべての通信を止めます</translation>
    </message>
    <message>
        <source>Allow access to local network devices such as shares printers</source>
        <translation>共有フォルダーやプリンターなどローカルネットワーク上の機器へのアクセスを許可する</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Automatically update application</source>
        <translation>アプリケーションを自動的に更新する</translation>
    </message>
    <message>
        <source>Show notifications</source>
        <translation>通知を表示する</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Scale (restart required)</source>
        <translation>拡大率（再起動が必要）</translation>
    </message>
    <message>
        <source>ScrollBar policy</source>
        <translation>スクロールバー</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Show logs collected by application</source>
        <translation>アプリケーションが収集したログを表示する</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>ログフォルダーを開く</translation>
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
        <translation>キルスイッチが作動しました</translation>
    </message>
    <message>
        <source>Connection to Internet is blocked</source>
        <translation>インターネットへの接続はブロックされています</translation>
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
        <translation>未設定</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Open the log folder</source>
        <translation>ログフォルダーを開く</translation>
    </message>
    <message>
        <source>Autoscroll</source>
        <translation>自動スクロール</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>The username or password is not correct</source>
        <translation>ユーザー名またはパスワードが正しくありません</translation>
    </message>
    <message>
        <source>Login to your account</source>
        <translation>アカウントにログイン</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>ログイン状態を保持</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>No account?</source>
        <translation>アカウントをお持ちでない方</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>新規登録</translation>
    </message>
    <message>
        <source>Forgot password</source>
        <translation>パスワードをお忘れですか</translation>
    </message>
</context>
<context>
    <name>LoginTextField</name>
    <message>
        <source>Hide password</source>
        <translation>パスワードを隠す</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>パスワードを表示</translation>
    </message>
</context>
<context>
    <name>MenuPanel</name>
    <message>
        <source>Expand menu</source>
        <translation>メニューを展開</translation>
    </message>
    <message>
        <source>Collapse menu</source>
        <translation>メニューを折りたたむ</translation>
    </message>
    <message>
        <source>Server list</source>
        <translation>サーバー一覧</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Dark mode</source>
        <translation>ダークモード</translation>
    </message>
    <message>
        <source>Wide screen</source>
        <translation>ワイド画面</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>NBusyIndicator</name>
    <message>
        <source>Please wait</source>
        <translation>お待ちください</translation>
    </message>
</context>
<context>
    <name>NDialog</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>NListItem</name>
    <message>
        <source>Remove from favourites</source>
        <translation>お気に入りから削除</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>お気に入りに追加</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>折りたたむ</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>展開する</translation>
    </message>
</context>
<context>
    <name>NNavigationPage</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>NTextMenu</name>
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
    <name>NetworkApi</name>
    <message>
        <source>The server refused the login without giving a reason.</source>
        <translation>サーバーは理由を示さずにログインを拒否しました。</translation>
    </message>
    <message>
        <source>The server refused the message without giving a reason.</source>
        <translation>サーバーは理由を示さずにメッセージを拒否しました。</translation>
    </message>
</context>
<context>
    <name>NewVersionNotificationWindow</name>
    <message>
        <source>New version found.
Do you want to update to version %1?</source>
        <translation>新しいバージョンが見つかりました。
バージョン %1 に更新しますか？</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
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
    <message>
        <source>Error: the user name or the password contains a line break</source>
        <translation>エラー：ユーザー名またはパスワードに改行が含まれています</translation>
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
    <name>ServerListPage</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Server list</source>
        <translation>サーバー一覧</translation>
    </message>
    <message>
        <source>Search location</source>
        <translation>場所を検索</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>検索をクリア</translation>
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
        <translation>展開する</translation>
    </message>
</context>
<context>
    <name>SettingsItem</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Settings sections</source>
        <translation>設定のセクション</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Advanced</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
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
    <name>ThreatWindow</name>
    <message>
        <source>Threat secured</source>
        <translation>脅威をブロックしました</translation>
    </message>
    <message>
        <source>We’ve safely aborted connection on</source>
        <translation>次の接続を安全に中止しました</translation>
    </message>
    <message>
        <source>because it was infected</source>
        <translation>感染していたためです</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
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
    <name>VpnConnectButton</name>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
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
    <name>VpnConnectionHandler</name>
    <message>
        <source>VPN connection already exists</source>
        <translation>VPN 接続はすでに存在します</translation>
    </message>
    <message>
        <source>Disconnection in progress...</source>
        <translation>切断しています...</translation>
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
    <name>VpnLocationItem</name>
    <message>
        <source>Location: %1</source>
        <translation>場所: %1</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
</context>
<context>
    <name>VpnPage</name>
    <message>
        <source>You are not protected</source>
        <translation>保護されていません</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>準備中...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>接続中...</translation>
    </message>
    <message>
        <source>Your connection is secure</source>
        <translation>接続は保護されています</translation>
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
        <source>Connection error</source>
        <translation>接続エラー</translation>
    </message>
    <message>
        <source>Connection time</source>
        <translation>接続時間</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>System service is not running!</source>
        <translation>システムサービスが実行されていません!</translation>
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
