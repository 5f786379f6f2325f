<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AContextMenu</name>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выделить всё</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
</context>
<context>
    <name>AccountDialog</name>
    <message>
        <source>Account</source>
        <translation>Учётная запись</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Обновлено</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создано</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Выйти</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsColumn</name>
    <message>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Fast, modern, secure VPN channel</source>
        <translation>Быстрый, современный и защищённый VPN-канал</translation>
    </message>
    <message>
        <source>UDP - OpenVPN</source>
        <translation>UDP - OpenVPN</translation>
    </message>
    <message>
        <source>This usually offers the best combination of speed and security, but may not work on all networks</source>
        <translation>Обычно это лучшее сочетание скорости и безопасности, но может работать не во всех сетях</translation>
    </message>
    <message>
        <source>TCP - OpenVPN</source>
        <translation>TCP - OpenVPN</translation>
    </message>
    <message>
        <source>This is more likely to function on all types of networks, but might be slower than UDP</source>
        <translation>Скорее всего, будет работать в любых сетях, но может быть медленнее UDP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Obtain DNS server address automatically</source>
        <translation>Получать адрес DNS-сервера автоматически</translation>
    </message>
    <message>
        <source>Use the following DNS server addresses</source>
        <translation>Использовать следующие адреса DNS-серверов</translation>
    </message>
    <message>
        <source>Preffered DNS server</source>
        <translation>Предпочитаемый DNS-сервер</translation>
    </message>
    <message>
        <source>Alternate DNS server</source>
        <translation>Альтернативный DNS-сервер</translation>
    </message>
    <message>
        <source>Threat protection</source>
        <translation>Защита от угроз</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Installation is not valid!</source>
        <translation>Некорректная установка!</translation>
    </message>
    <message>
        <source>Cannot find usable network interfaces!</source>
        <translation>Не найдены пригодные сетевые интерфейсы!</translation>
    </message>
    <message>
        <source>Settings are not writeable! Check config file!</source>
        <translation>Невозможно сохранить настройки! Проверьте файл конфигурации!</translation>
    </message>
    <message>
        <source>will be keep running in background</source>
        <translation>продолжит работу в фоновом режиме</translation>
    </message>
</context>
<context>
    <name>ColorEditor</name>
    <message>
        <source>Hue</source>
        <translation>Оттенок</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>Color value</source>
        <translation>Значение цвета</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <source>Server location</source>
        <translation>Расположение сервера</translation>
    </message>
    <message>
        <source>Choose a location</source>
        <translation>Выберите расположение</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Отключение...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Переподключение...</translation>
    </message>
</context>
<context>
    <name>ConnectionState</name>
    <message>
        <source>Disconnected</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Подготовка</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Отключение...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Переподключение...</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>CriticalMessageWindow</name>
    <message>
        <source>Critical error, exiting (Click &apos;Show logs&apos; for details).</source>
        <translation>Критическая ошибка, программа завершается (подробности — по кнопке «Показать журналы»).</translation>
    </message>
    <message>
        <source>Show logs</source>
        <translation>Показать журналы</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>DnsController</name>
    <message>
        <source>DNS error: %1</source>
        <translation>Ошибка DNS: %1</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Feedback</source>
        <translation>Обратная связь</translation>
    </message>
    <message>
        <source>Can&apos;t send the message. Please try again later.</source>
        <translation>Не удалось отправить сообщение. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>I would like to</source>
        <translation>Я хочу</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Сообщить об ошибке</translation>
    </message>
    <message>
        <source>Send a suggestion</source>
        <translation>Отправить предложение</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>At least 3 characters</source>
        <translation>Не менее 3 символов</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Enter a valid email address</source>
        <translation>Введите правильный адрес эл. почты</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>More than 10 characters</source>
        <translation>Более 10 символов</translation>
    </message>
    <message>
        <source>%1 of %2 characters</source>
        <translation>%1 из %2 символов</translation>
    </message>
    <message>
        <source>Attach logs</source>
        <translation>Приложить журналы</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Отправить</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsColumn</name>
    <message>
        <source>Authentication</source>
        <translation>Аутентификация</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Account ID</source>
        <translation>ID учётной записи</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Обновлено</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Launch %1 on %2 startup</source>
        <translation>Запускать %1 при запуске %2</translation>
    </message>
    <message>
        <source>Connect to the last used location when %1 is launched</source>
        <translation>Подключаться к последнему местоположению при запуске %1</translation>
    </message>
    <message>
        <source>Re-establish VPN connection if disconnected or dropped</source>
        <translation>Восстанавливать VPN-подключение при разрыве</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Запускать свёрнутым</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>In the system tray</source>
        <translation>В системном трее</translation>
    </message>
    <message>
        <source>In the taskbar</source>
        <translation>На панели задач</translation>
    </message>
    <message>
        <source>Kill switch</source>
        <translation>Аварийное отключение</translation>
    </message>
    <message>
        <source>Enable Network lock (Internet kill switch). Available only for OpenVPN</source>
        <translation>Включить блокировку сети (аварийное отключение интернета). Только для OpenVPN</translation>
    </message>
    <message>
        <source>Network Lock ensures your Internet traffic goes through %1 secure tunnel and stops all traffic if %1 disconnects unexpectedly</source>
        <translation>Блокировка сети направляет весь интернет-трафик через защищённый туннель %1 и останавливает его, если %1 неожиданно отключится</translation>
    </message>
    <message>
        <source>Allow access to local network devices such as shares printers</source>
        <translation>Разрешить доступ к устройствам локальной сети, например общим папкам и принтерам</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>Automatically update application</source>
        <translation>Обновлять приложение автоматически</translation>
    </message>
    <message>
        <source>Show notifications</source>
        <translation>Показывать уведомления</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Scale (restart required)</source>
        <translation>Масштаб (нужен перезапуск)</translation>
    </message>
    <message>
        <source>ScrollBar policy</source>
        <translation>Полоса прокрутки</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Show logs collected by application</source>
        <translation>Показать журналы, собранные приложением</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>Открыть папку журналов</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>Couldn&apos;t detect any system tray on this system.</source>
        <translation>Не удалось найти системный трей в этой системе.</translation>
    </message>
    <message>
        <source>Your installation is corrupted.</source>
        <translation>Установка повреждена.</translation>
    </message>
</context>
<context>
    <name>KillSwitchController</name>
    <message>
        <source>Kill switch error: %1</source>
        <translation>Ошибка блокировки сети: %1</translation>
    </message>
</context>
<context>
    <name>KillSwitchDialog</name>
    <message>
        <source>Killswitch event</source>
        <translation>Сработало аварийное отключение</translation>
    </message>
    <message>
        <source>Connection to Internet is blocked</source>
        <translation>Подключение к интернету заблокировано</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>Location</name>
    <message>
        <source>Not set</source>
        <translation>Не задано</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>Log</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Open the log folder</source>
        <translation>Открыть папку журналов</translation>
    </message>
    <message>
        <source>Autoscroll</source>
        <translation>Автопрокрутка</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>The username or password is not correct</source>
        <translation>Неверное имя пользователя или пароль</translation>
    </message>
    <message>
        <source>Login to your account</source>
        <translation>Вход в аккаунт</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Запомнить меня</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>No account?</source>
        <translation>Нет аккаунта?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Зарегистрироваться</translation>
    </message>
    <message>
        <source>Forgot password</source>
        <translation>Забыли пароль</translation>
    </message>
</context>
<context>
    <name>LoginTextField</name>
    <message>
        <source>Hide password</source>
        <translation>Скрыть пароль</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Показать пароль</translation>
    </message>
</context>
<context>
    <name>MenuPanel</name>
    <message>
        <source>Expand menu</source>
        <translation>Развернуть меню</translation>
    </message>
    <message>
        <source>Collapse menu</source>
        <translation>Свернуть меню</translation>
    </message>
    <message>
        <source>Server list</source>
        <translation>Список серверов</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Dark mode</source>
        <translation>Тёмная тема</translation>
    </message>
    <message>
        <source>Wide screen</source>
        <translation>Широкий экран</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Обратная связь</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Аккаунт</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>NBusyIndicator</name>
    <message>
        <source>Please wait</source>
        <translation>Подождите</translation>
    </message>
</context>
<context>
    <name>NDialog</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>NListItem</name>
    <message>
        <source>Remove from favourites</source>
        <translation>Удалить из избранного</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Развернуть</translation>
    </message>
</context>
<context>
    <name>NNavigationPage</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>NTextMenu</name>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выделить всё</translation>
    </message>
</context>
<context>
    <name>NThemeWindow</name>
    <message>
        <source>Label 1</source>
        <translation>Надпись 1</translation>
    </message>
    <message>
        <source>Label 4</source>
        <translation>Надпись 4</translation>
    </message>
    <message>
        <source>Text field</source>
        <translation>Текстовое поле</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Кнопка</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Элемент %1</translation>
    </message>
    <message>
        <source>Radio button 1</source>
        <translation>Переключатель 1</translation>
    </message>
    <message>
        <source>Radio button 2</source>
        <translation>Переключатель 2</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Выключатель</translation>
    </message>
    <message>
        <source>Tab1</source>
        <translation>Вкладка1</translation>
    </message>
    <message>
        <source>Tab2</source>
        <translation>Вкладка2</translation>
    </message>
    <message>
        <source>Switch OFF</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>Switch ON</source>
        <translation>Включить</translation>
    </message>
</context>
<context>
    <name>NetworkApi</name>
    <message>
        <source>The server refused the login without giving a reason.</source>
        <translation>Сервер отклонил вход, не указав причину.</translation>
    </message>
    <message>
        <source>The server refused the message without giving a reason.</source>
        <translation>Сервер отклонил сообщение, не указав причину.</translation>
    </message>
</context>
<context>
    <name>NewVersionNotificationWindow</name>
    <message>
        <source>New version found.
Do you want to update to version %1?</source>
        <translation>Найдена новая версия.
Обновить до версии %1?</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
</context>
<context>
    <name>OpenVpnClient</name>
    <message>
        <source>OpenVPN server is empty!</source>
        <translation>Сервер OpenVPN не указан!</translation>
    </message>
    <message>
        <source>Error: Wrong Username/Password</source>
        <translation>Ошибка: неверное имя пользователя или пароль</translation>
    </message>
    <message>
        <source>Error: the user name or the password contains a line break</source>
        <translation>Ошибка: имя пользователя или пароль содержит перевод строки</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Some packages are missing, please install.</source>
        <translation>Не хватает некоторых пакетов, установите их.</translation>
    </message>
    <message>
        <source>B</source>
        <translation>Б</translation>
    </message>
    <message>
        <source>KiB</source>
        <translation>КиБ</translation>
    </message>
    <message>
        <source>MiB</source>
        <translation>МиБ</translation>
    </message>
    <message>
        <source>GiB</source>
        <translation>ГиБ</translation>
    </message>
    <message>
        <source>TiB</source>
        <translation>ТиБ</translation>
    </message>
</context>
<context>
    <name>ServerListModel</name>
    <message>
        <source>Favorite Servers</source>
        <translation>Избранные серверы</translation>
    </message>
    <message>
        <source>Recent Servers</source>
        <translation>Недавние серверы</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Не выбрано</translation>
    </message>
</context>
<context>
    <name>ServerListPage</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Server list</source>
        <translation>Список серверов</translation>
    </message>
    <message>
        <source>Search location</source>
        <translation>Поиск местоположения</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Рекомендуемые</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>No items to display</source>
        <translation>Нет элементов для отображения</translation>
    </message>
</context>
<context>
    <name>ServerListPanel</name>
    <message>
        <source>Serverlist</source>
        <translation>Список серверов</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Search location</source>
        <translation>Поиск расположения</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Рекомендуемые</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>No items to display</source>
        <translation>Нет элементов для отображения</translation>
    </message>
</context>
<context>
    <name>ServerListRow</name>
    <message>
        <source>Remove from favorites</source>
        <translation>Удалить из избранного</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Развернуть</translation>
    </message>
</context>
<context>
    <name>SettingsItem</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Основные</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Settings sections</source>
        <translation>Разделы настроек</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>SystemTray</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключиться</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
</context>
<context>
    <name>ThemeEditorContent</name>
    <message>
        <source>Choose an image</source>
        <translation>Выберите изображение</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.svg)</source>
        <translation>Изображения (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>ThemeEditorWindow</name>
    <message>
        <source>Theme editor</source>
        <translation>Редактор темы</translation>
    </message>
    <message>
        <source>Cannot open the theme file &apos;%1&apos;</source>
        <translation>Не удаётся открыть файл темы «%1»</translation>
    </message>
    <message>
        <source>Cannot save the theme file &apos;%1&apos;</source>
        <translation>Не удаётся сохранить файл темы «%1»</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Swap colors</source>
        <translation>Поменять цвета местами</translation>
    </message>
    <message>
        <source>Copy from Light to Dark</source>
        <translation>Копировать из светлой в тёмную</translation>
    </message>
    <message>
        <source>Copy from Dark to Light</source>
        <translation>Копировать из тёмной в светлую</translation>
    </message>
    <message>
        <source>Open a theme file</source>
        <translation>Открыть файл темы</translation>
    </message>
    <message>
        <source>Theme files (*.ini)</source>
        <translation>Файлы тем (*.ini)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>ThemePreview</name>
    <message>
        <source>Section</source>
        <translation>Раздел</translation>
    </message>
    <message>
        <source>Label 1</source>
        <translation>Надпись 1</translation>
    </message>
    <message>
        <source>Label 2</source>
        <translation>Надпись 2</translation>
    </message>
    <message>
        <source>Label 3</source>
        <translation>Надпись 3</translation>
    </message>
    <message>
        <source>Label 4</source>
        <translation>Надпись 4</translation>
    </message>
    <message>
        <source>Label 5</source>
        <translation>Надпись 5</translation>
    </message>
    <message>
        <source>Text field</source>
        <translation>Текстовое поле</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Кнопка</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Элемент %1</translation>
    </message>
    <message>
        <source>Radio button 1</source>
        <translation>Переключатель 1</translation>
    </message>
    <message>
        <source>Radio button 2</source>
        <translation>Переключатель 2</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Выключатель</translation>
    </message>
    <message>
        <source>Tab1</source>
        <translation>Вкладка1</translation>
    </message>
    <message>
        <source>Tab2</source>
        <translation>Вкладка2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>ThemePropertyRow</name>
    <message>
        <source>light</source>
        <translation>светлый</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>тёмный</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Выбрать...</translation>
    </message>
</context>
<context>
    <name>ThreatWindow</name>
    <message>
        <source>Threat secured</source>
        <translation>Угроза устранена</translation>
    </message>
    <message>
        <source>We’ve safely aborted connection on</source>
        <translation>Мы безопасно прервали подключение к</translation>
    </message>
    <message>
        <source>because it was infected</source>
        <translation>так как он заражён</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>VpnButton</name>
    <message>
        <source>SWITCH OFF</source>
        <translation>ВЫКЛЮЧИТЬ</translation>
    </message>
    <message>
        <source>SWITCH ON</source>
        <translation>ВКЛЮЧИТЬ</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>ВРЕМЯ</translation>
    </message>
</context>
<context>
    <name>VpnClient</name>
    <message>
        <source>Can&apos;t start communication server!</source>
        <translation>Не удалось запустить сервер связи!</translation>
    </message>
</context>
<context>
    <name>VpnConnectButton</name>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Switch OFF</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>Switch ON</source>
        <translation>Включить</translation>
    </message>
</context>
<context>
    <name>VpnConnectionHandler</name>
    <message>
        <source>VPN connection already exists</source>
        <translation>VPN-подключение уже существует</translation>
    </message>
    <message>
        <source>Disconnection in progress...</source>
        <translation>Идёт отключение...</translation>
    </message>
</context>
<context>
    <name>VpnConnectionInfo</name>
    <message>
        <source>Username or password is empty!</source>
        <translation>Не указано имя пользователя или пароль!</translation>
    </message>
    <message>
        <source>VPN server IP is empty!</source>
        <translation>Не указан IP-адрес VPN-сервера!</translation>
    </message>
    <message>
        <source>Best in</source>
        <translation>Лучший в</translation>
    </message>
</context>
<context>
    <name>VpnCore</name>
    <message>
        <source>Updating...</source>
        <translation>Обновление...</translation>
    </message>
    <message>
        <source>There are no ports for this connection</source>
        <translation>Для этого подключения нет портов</translation>
    </message>
    <message>
        <source>Auto reconnection</source>
        <translation>Автоматическое переподключение</translation>
    </message>
    <message>
        <source>Your current IP</source>
        <translation>Ваш текущий IP</translation>
    </message>
</context>
<context>
    <name>VpnLocationItem</name>
    <message>
        <source>Location: %1</source>
        <translation>Местоположение: %1</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Местоположение</translation>
    </message>
</context>
<context>
    <name>VpnPage</name>
    <message>
        <source>You are not protected</source>
        <translation>Вы не защищены</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Подготовка...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>Your connection is secure</source>
        <translation>Ваше соединение защищено</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Отключение...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Переподключение...</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Ошибка подключения</translation>
    </message>
    <message>
        <source>Connection time</source>
        <translation>Время подключения</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Отдача</translation>
    </message>
    <message>
        <source>System service is not running!</source>
        <translation>Системная служба не запущена!</translation>
    </message>
</context>
<context>
    <name>WireGuardClient</name>
    <message>
        <source>Server name is empty!</source>
        <translation>Имя сервера не указано!</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Classic view.</source>
        <translation>Классический вид.</translation>
    </message>
    <message>
        <source>Initial setup.</source>
        <translation>Начальная настройка.</translation>
    </message>
    <message>
        <source>System service is not running!</source>
        <translation>Системная служба не запущена!</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
</TS>
