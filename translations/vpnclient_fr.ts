<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AContextMenu</name>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>AccountDialog</name>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Mis à jour</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créé</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Se déconnecter</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsColumn</name>
    <message>
        <source>Protocol</source>
        <translation>Protocole</translation>
    </message>
    <message>
        <source>Fast, modern, secure VPN channel</source>
        <translation>Canal VPN rapide, moderne et sécurisé</translation>
    </message>
    <message>
        <source>UDP - OpenVPN</source>
        <translation>UDP - OpenVPN</translation>
    </message>
    <message>
        <source>This usually offers the best combination of speed and security, but may not work on all networks</source>
        <translation>Offre généralement le meilleur compromis entre vitesse et sécurité, mais peut ne pas fonctionner sur tous les réseaux</translation>
    </message>
    <message>
        <source>TCP - OpenVPN</source>
        <translation>TCP - OpenVPN</translation>
    </message>
    <message>
        <source>This is more likely to function on all types of networks, but might be slower than UDP</source>
        <translation>Fonctionne plus probablement sur tous les types de réseaux, mais peut être plus lent que UDP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Obtain DNS server address automatically</source>
        <translation>Obtenir automatiquement l&apos;adresse du serveur DNS</translation>
    </message>
    <message>
        <source>Use the following DNS server addresses</source>
        <translation>Utiliser les adresses de serveur DNS suivantes</translation>
    </message>
    <message>
        <source>Preffered DNS server</source>
        <translation>Serveur DNS préféré</translation>
    </message>
    <message>
        <source>Alternate DNS server</source>
        <translation>Serveur DNS auxiliaire</translation>
    </message>
    <message>
        <source>Threat protection</source>
        <translation>Protection contre les menaces</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Installation is not valid!</source>
        <translation>L&apos;installation n&apos;est pas valide !</translation>
    </message>
    <message>
        <source>Cannot find usable network interfaces!</source>
        <translation>Aucune interface réseau utilisable n&apos;a été trouvée !</translation>
    </message>
    <message>
        <source>Settings are not writeable! Check config file!</source>
        <translation>Impossible d&apos;enregistrer les paramètres ! Vérifiez le fichier de configuration !</translation>
    </message>
    <message>
        <source>will be keep running in background</source>
        <translation>continuera de fonctionner en arrière-plan</translation>
    </message>
</context>
<context>
    <name>ColorEditor</name>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Color value</source>
        <translation>Valeur de la couleur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Emplacement du serveur</translation>
    </message>
    <message>
        <source>Choose a location</source>
        <translation>Choisissez un emplacement</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Téléchargé</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Déconnexion...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Reconnexion...</translation>
    </message>
</context>
<context>
    <name>ConnectionState</name>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Déconnexion...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Reconnexion...</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>CriticalMessageWindow</name>
    <message>
        <source>Critical error, exiting (Click &apos;Show logs&apos; for details).</source>
        <translation>Erreur critique, fermeture du programme (cliquez sur « Afficher les journaux » pour en savoir plus).</translation>
    </message>
    <message>
        <source>Show logs</source>
        <translation>Afficher les journaux</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>DnsController</name>
    <message>
        <source>DNS error: %1</source>
        <translation>Erreur DNS : %1</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Can&apos;t send the message. Please try again later.</source>
        <translation>Impossible d’envoyer le message. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>I would like to</source>
        <translation>Je souhaite</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Signaler un bogue</translation>
    </message>
    <message>
        <source>Send a suggestion</source>
        <translation>Envoyer une suggestion</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>At least 3 characters</source>
        <translation>Au moins 3 caractères</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Enter a valid email address</source>
        <translation>Saisissez une adresse e-mail valide</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>More than 10 characters</source>
        <translation>Plus de 10 caractères</translation>
    </message>
    <message>
        <source>%1 of %2 characters</source>
        <translation>%1 caractères sur %2</translation>
    </message>
    <message>
        <source>Attach logs</source>
        <translation>Joindre les journaux</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsColumn</name>
    <message>
        <source>Authentication</source>
        <translation>Authentification</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Account ID</source>
        <translation>Identifiant du compte</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Mis à jour</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Launch %1 on %2 startup</source>
        <translation>Lancer %1 au démarrage de %2</translation>
    </message>
    <message>
        <source>Connect to the last used location when %1 is launched</source>
        <translation>Se connecter au dernier emplacement utilisé au lancement de %1</translation>
    </message>
    <message>
        <source>Re-establish VPN connection if disconnected or dropped</source>
        <translation>Rétablir la connexion VPN en cas de déconnexion ou de coupure</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Démarrer réduit</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>In the system tray</source>
        <translation>Dans la zone de notification</translation>
    </message>
    <message>
        <source>In the taskbar</source>
        <translation>Dans la barre des tâches</translation>
    </message>
    <message>
        <source>Kill switch</source>
        <translation>Coupe-circuit</translation>
    </message>
    <message>
        <source>Enable Network lock (Internet kill switch). Available only for OpenVPN</source>
        <translation>Activer le verrouillage réseau (coupe-circuit Internet). Disponible uniquement pour OpenVPN</translation>
    </message>
    <message>
        <source>Network Lock ensures your Internet traffic goes through %1 secure tunnel and stops all traffic if %1 disconnects unexpectedly</source>
        <translation>Le verrouillage réseau fait passer votre trafic Internet par le tunnel sécurisé de %1 et bloque tout le trafic si %1 se déconnecte de manière inattendue</translation>
    </message>
    <message>
        <source>Allow access to local network devices such as shares printers</source>
        <translation>Autoriser l&apos;accès aux appareils du réseau local, comme les partages et les imprimantes</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Automatically update application</source>
        <translation>Mettre à jour l&apos;application automatiquement</translation>
    </message>
    <message>
        <source>Show notifications</source>
        <translation>Afficher les notifications</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Scale (restart required)</source>
        <translation>Échelle (redémarrage nécessaire)</translation>
    </message>
    <message>
        <source>ScrollBar policy</source>
        <translation>Barre de défilement</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activée</translation>
    </message>
    <message>
        <source>Show logs collected by application</source>
        <translation>Afficher les journaux collectés par l&apos;application</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>Ouvrir le dossier des journaux</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>Couldn&apos;t detect any system tray on this system.</source>
        <translation>Aucune zone de notification n&apos;a été détectée sur ce système.</translation>
    </message>
    <message>
        <source>Your installation is corrupted.</source>
        <translation>Votre installation est endommagée.</translation>
    </message>
</context>
<context>
    <name>KillSwitchController</name>
    <message>
        <source>Kill switch error: %1</source>
        <translation>Erreur du coupe-circuit : %1</translation>
    </message>
</context>
<context>
    <name>KillSwitchDialog</name>
    <message>
        <source>Killswitch event</source>
        <translation>Coupe-circuit déclenché</translation>
    </message>
    <message>
        <source>Connection to Internet is blocked</source>
        <translation>La connexion à Internet est bloquée</translation>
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
        <translation>Non défini</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open the log folder</source>
        <translation>Ouvrir le dossier des journaux</translation>
    </message>
    <message>
        <source>Autoscroll</source>
        <translation>Défilement automatique</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>The username or password is not correct</source>
        <translation>Le nom d’utilisateur ou le mot de passe est incorrect</translation>
    </message>
    <message>
        <source>Login to your account</source>
        <translation>Connexion à votre compte</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Se souvenir de moi</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>No account?</source>
        <translation>Pas de compte ?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>S’inscrire</translation>
    </message>
    <message>
        <source>Forgot password</source>
        <translation>Mot de passe oublié</translation>
    </message>
</context>
<context>
    <name>LoginTextField</name>
    <message>
        <source>Hide password</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
</context>
<context>
    <name>MenuPanel</name>
    <message>
        <source>Expand menu</source>
        <translation>Développer le menu</translation>
    </message>
    <message>
        <source>Collapse menu</source>
        <translation>Réduire le menu</translation>
    </message>
    <message>
        <source>Server list</source>
        <translation>Liste des serveurs</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Dark mode</source>
        <translation>Mode sombre</translation>
    </message>
    <message>
        <source>Wide screen</source>
        <translation>Écran large</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>NBusyIndicator</name>
    <message>
        <source>Please wait</source>
        <translation>Veuillez patienter</translation>
    </message>
</context>
<context>
    <name>NDialog</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>NListItem</name>
    <message>
        <source>Remove from favourites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Développer</translation>
    </message>
</context>
<context>
    <name>NNavigationPage</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>NTextMenu</name>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>NThemeWindow</name>
    <message>
        <source>Label 1</source>
        <translation>Libellé 1</translation>
    </message>
    <message>
        <source>Label 4</source>
        <translation>Libellé 4</translation>
    </message>
    <message>
        <source>Text field</source>
        <translation>Champ de texte</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Bouton</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Élément %1</translation>
    </message>
    <message>
        <source>Radio button 1</source>
        <translation>Bouton radio 1</translation>
    </message>
    <message>
        <source>Radio button 2</source>
        <translation>Bouton radio 2</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Interrupteur</translation>
    </message>
    <message>
        <source>Tab1</source>
        <translation>Onglet1</translation>
    </message>
    <message>
        <source>Tab2</source>
        <translation>Onglet2</translation>
    </message>
    <message>
        <source>Switch OFF</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Switch ON</source>
        <translation>Activer</translation>
    </message>
</context>
<context>
    <name>NetworkApi</name>
    <message>
        <source>The server refused the login without giving a reason.</source>
        <translation>Le serveur a refusé la connexion sans en donner la raison.</translation>
    </message>
    <message>
        <source>The server refused the message without giving a reason.</source>
        <translation>Le serveur a refusé le message sans en donner la raison.</translation>
    </message>
</context>
<context>
    <name>NewVersionNotificationWindow</name>
    <message>
        <source>New version found.
Do you want to update to version %1?</source>
        <translation>Nouvelle version disponible.
Voulez-vous passer à la version %1 ?</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
</context>
<context>
    <name>OpenVpnClient</name>
    <message>
        <source>OpenVPN server is empty!</source>
        <translation>Le serveur OpenVPN n&apos;est pas indiqué !</translation>
    </message>
    <message>
        <source>Error: Wrong Username/Password</source>
        <translation>Erreur : nom d&apos;utilisateur ou mot de passe incorrect</translation>
    </message>
    <message>
        <source>Error: the user name or the password contains a line break</source>
        <translation>Erreur : le nom d&apos;utilisateur ou le mot de passe contient un saut de ligne</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Some packages are missing, please install.</source>
        <translation>Certains paquets sont manquants, veuillez les installer.</translation>
    </message>
    <message>
        <source>B</source>
        <translation>o</translation>
    </message>
    <message>
        <source>KiB</source>
        <translation>Kio</translation>
    </message>
    <message>
        <source>MiB</source>
        <translation>Mio</translation>
    </message>
    <message>
        <source>GiB</source>
        <translation>Gio</translation>
    </message>
    <message>
        <source>TiB</source>
        <translation>Tio</translation>
    </message>
</context>
<context>
    <name>ServerListModel</name>
    <message>
        <source>Favorite Servers</source>
        <translation>Serveurs favoris</translation>
    </message>
    <message>
        <source>Recent Servers</source>
        <translation>Serveurs récents</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Non sélectionné</translation>
    </message>
</context>
<context>
    <name>ServerListPage</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Server list</source>
        <translation>Liste des serveurs</translation>
    </message>
    <message>
        <source>Search location</source>
        <translation>Rechercher un lieu</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recommandés</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>No items to display</source>
        <translation>Aucun élément à afficher</translation>
    </message>
</context>
<context>
    <name>ServerListPanel</name>
    <message>
        <source>Serverlist</source>
        <translation>Liste des serveurs</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Search location</source>
        <translation>Rechercher un emplacement</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recommandés</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>No items to display</source>
        <translation>Aucun élément à afficher</translation>
    </message>
</context>
<context>
    <name>ServerListRow</name>
    <message>
        <source>Remove from favorites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Développer</translation>
    </message>
</context>
<context>
    <name>SettingsItem</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Settings sections</source>
        <translation>Sections des paramètres</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>SystemTray</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
</context>
<context>
    <name>ThemeEditorContent</name>
    <message>
        <source>Choose an image</source>
        <translation>Choisissez une image</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.svg)</source>
        <translation>Images (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>ThemeEditorWindow</name>
    <message>
        <source>Theme editor</source>
        <translation>Éditeur de thème</translation>
    </message>
    <message>
        <source>Cannot open the theme file &apos;%1&apos;</source>
        <translation>Impossible d&apos;ouvrir le fichier de thème « %1 »</translation>
    </message>
    <message>
        <source>Cannot save the theme file &apos;%1&apos;</source>
        <translation>Impossible d&apos;enregistrer le fichier de thème « %1 »</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Swap colors</source>
        <translation>Permuter les couleurs</translation>
    </message>
    <message>
        <source>Copy from Light to Dark</source>
        <translation>Copier de Clair vers Sombre</translation>
    </message>
    <message>
        <source>Copy from Dark to Light</source>
        <translation>Copier de Sombre vers Clair</translation>
    </message>
    <message>
        <source>Open a theme file</source>
        <translation>Ouvrir un fichier de thème</translation>
    </message>
    <message>
        <source>Theme files (*.ini)</source>
        <translation>Fichiers de thème (*.ini)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>ThemePreview</name>
    <message>
        <source>Section</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Label 1</source>
        <translation>Libellé 1</translation>
    </message>
    <message>
        <source>Label 2</source>
        <translation>Libellé 2</translation>
    </message>
    <message>
        <source>Label 3</source>
        <translation>Libellé 3</translation>
    </message>
    <message>
        <source>Label 4</source>
        <translation>Libellé 4</translation>
    </message>
    <message>
        <source>Label 5</source>
        <translation>Libellé 5</translation>
    </message>
    <message>
        <source>Text field</source>
        <translation>Champ de texte</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Bouton</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Élément %1</translation>
    </message>
    <message>
        <source>Radio button 1</source>
        <translation>Bouton radio 1</translation>
    </message>
    <message>
        <source>Radio button 2</source>
        <translation>Bouton radio 2</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Interrupteur</translation>
    </message>
    <message>
        <source>Tab1</source>
        <translation>Onglet1</translation>
    </message>
    <message>
        <source>Tab2</source>
        <translation>Onglet2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>ThemePropertyRow</name>
    <message>
        <source>light</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Choisir...</translation>
    </message>
</context>
<context>
    <name>ThreatWindow</name>
    <message>
        <source>Threat secured</source>
        <translation>Menace bloquée</translation>
    </message>
    <message>
        <source>We’ve safely aborted connection on</source>
        <translation>Nous avons interrompu en toute sécurité la connexion à</translation>
    </message>
    <message>
        <source>because it was infected</source>
        <translation>car il était infecté</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>VpnButton</name>
    <message>
        <source>SWITCH OFF</source>
        <translation>DÉSACTIVER</translation>
    </message>
    <message>
        <source>SWITCH ON</source>
        <translation>ACTIVER</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DURÉE</translation>
    </message>
</context>
<context>
    <name>VpnClient</name>
    <message>
        <source>Can&apos;t start communication server!</source>
        <translation>Impossible de démarrer le serveur de communication !</translation>
    </message>
</context>
<context>
    <name>VpnConnectButton</name>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Switch OFF</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Switch ON</source>
        <translation>Activer</translation>
    </message>
</context>
<context>
    <name>VpnConnectionHandler</name>
    <message>
        <source>VPN connection already exists</source>
        <translation>Une connexion VPN existe déjà</translation>
    </message>
    <message>
        <source>Disconnection in progress...</source>
        <translation>Déconnexion en cours...</translation>
    </message>
</context>
<context>
    <name>VpnConnectionInfo</name>
    <message>
        <source>Username or password is empty!</source>
        <translation>Le nom d&apos;utilisateur ou le mot de passe est vide !</translation>
    </message>
    <message>
        <source>VPN server IP is empty!</source>
        <translation>L&apos;adresse IP du serveur VPN est vide !</translation>
    </message>
    <message>
        <source>Best in</source>
        <translation>Meilleur en</translation>
    </message>
</context>
<context>
    <name>VpnCore</name>
    <message>
        <source>Updating...</source>
        <translation>Mise à jour...</translation>
    </message>
    <message>
        <source>There are no ports for this connection</source>
        <translation>Aucun port disponible pour cette connexion</translation>
    </message>
    <message>
        <source>Auto reconnection</source>
        <translation>Reconnexion automatique</translation>
    </message>
    <message>
        <source>Your current IP</source>
        <translation>Votre IP actuelle</translation>
    </message>
</context>
<context>
    <name>VpnLocationItem</name>
    <message>
        <source>Location: %1</source>
        <translation>Emplacement : %1</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
</context>
<context>
    <name>VpnPage</name>
    <message>
        <source>You are not protected</source>
        <translation>Vous n’êtes pas protégé</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Préparation...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Your connection is secure</source>
        <translation>Votre connexion est sécurisée</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Déconnexion...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Reconnexion...</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <source>Connection time</source>
        <translation>Durée de connexion</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Réception</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>System service is not running!</source>
        <translation>Le service système n’est pas en cours d’exécution !</translation>
    </message>
</context>
<context>
    <name>WireGuardClient</name>
    <message>
        <source>Server name is empty!</source>
        <translation>Le nom du serveur est vide !</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Classic view.</source>
        <translation>Vue classique.</translation>
    </message>
    <message>
        <source>Initial setup.</source>
        <translation>Configuration initiale.</translation>
    </message>
    <message>
        <source>System service is not running!</source>
        <translation>Le service système ne fonctionne pas !</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
</TS>
