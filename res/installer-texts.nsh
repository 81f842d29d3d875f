; The installer's own words in the game's seven languages; NSIS's pages bring their own. The
; installer speaks the one of Windows' display language, and English where it has none of them.

LangString Welcome ${LANG_ENGLISH} "This will install Tovix, a game that drills mental arithmetic, \
on your computer.$\r$\n$\r$\nTovix is for 64-bit Windows 10 and Windows 11."
LangString Welcome ${LANG_GERMAN} "Tovix, ein Spiel zum Üben des Kopfrechnens, wird nun auf \
Ihrem Computer installiert.$\r$\n$\r$\nTovix ist für 64-Bit-Windows 10 und Windows 11."
LangString Welcome ${LANG_SPANISH} "Se instalará Tovix, un juego para practicar el cálculo \
mental, en su equipo.$\r$\n$\r$\nTovix es para Windows 10 y Windows 11 de 64 bits."
LangString Welcome ${LANG_FRENCH} "Tovix, un jeu pour s'exercer au calcul mental, va être \
installé sur votre ordinateur.$\r$\n$\r$\nTovix est fait pour Windows 10 et Windows 11 en 64 bits."
LangString Welcome ${LANG_ITALIAN} "Verrà installato Tovix, un gioco per esercitarsi nel calcolo \
a mente, sul computer.$\r$\n$\r$\nTovix è per Windows 10 e Windows 11 a 64 bit."
LangString Welcome ${LANG_DUTCH} "Tovix, een spel om hoofdrekenen te oefenen, wordt nu op uw \
computer geïnstalleerd.$\r$\n$\r$\nTovix is voor 64-bits Windows 10 en Windows 11."
LangString Welcome ${LANG_PORTUGUESEBR} "O Tovix, um jogo para treinar cálculo mental, será \
instalado no seu computador.$\r$\n$\r$\nO Tovix é para Windows 10 e Windows 11 de 64 bits."

LangString DesktopShortcut ${LANG_ENGLISH} "Put a shortcut to Tovix on the desktop"
LangString DesktopShortcut ${LANG_GERMAN} "Eine Verknüpfung zu Tovix auf dem Desktop anlegen"
LangString DesktopShortcut ${LANG_SPANISH} "Poner un acceso directo a Tovix en el escritorio"
LangString DesktopShortcut ${LANG_FRENCH} "Mettre un raccourci vers Tovix sur le bureau"
LangString DesktopShortcut ${LANG_ITALIAN} "Mettere un collegamento a Tovix sul desktop"
LangString DesktopShortcut ${LANG_DUTCH} "Een snelkoppeling naar Tovix op het bureaublad zetten"
LangString DesktopShortcut ${LANG_PORTUGUESEBR} "Colocar um atalho para o Tovix na área de trabalho"

LangString TovixRuns ${LANG_ENGLISH} "Tovix is running. Close it, then choose Retry."
LangString TovixRuns ${LANG_GERMAN} "Tovix läuft noch. Schließen Sie es und wählen Sie dann \
Wiederholen."
LangString TovixRuns ${LANG_SPANISH} "Tovix se está ejecutando. Ciérrelo y elija Reintentar."
LangString TovixRuns ${LANG_FRENCH} "Tovix est ouvert. Fermez-le, puis choisissez Réessayer."
LangString TovixRuns ${LANG_ITALIAN} "Tovix è in esecuzione. Chiudetelo, poi scegliete Riprova."
LangString TovixRuns ${LANG_DUTCH} "Tovix is nog open. Sluit het en kies dan Opnieuw."
LangString TovixRuns ${LANG_PORTUGUESEBR} "O Tovix está aberto. Feche-o e escolha Repetir."

LangString InstalledForAll ${LANG_ENGLISH} "Tovix is already installed for all users of this \
computer. To update it, start this installer as administrator with /ALLUSERS; to install it for \
yourself alone, remove that one first."
LangString InstalledForAll ${LANG_GERMAN} "Tovix ist bereits für alle Benutzer dieses Computers \
installiert. Zum Aktualisieren starten Sie dieses Installationsprogramm als Administrator mit \
/ALLUSERS; um es nur für sich zu installieren, entfernen Sie zuerst jene Installation."
LangString InstalledForAll ${LANG_SPANISH} "Tovix ya está instalado para todos los usuarios de \
este equipo. Para actualizarlo, inicie este instalador como administrador con /ALLUSERS; para \
instalarlo solo para usted, desinstale primero esa instalación."
LangString InstalledForAll ${LANG_FRENCH} "Tovix est déjà installé pour tous les utilisateurs de \
cet ordinateur. Pour le mettre à jour, lancez ce programme d'installation en administrateur avec \
/ALLUSERS ; pour l'installer pour vous seul, désinstallez d'abord celui-là."
LangString InstalledForAll ${LANG_ITALIAN} "Tovix è già installato per tutti gli utenti di \
questo computer. Per aggiornarlo, avviate questo programma di installazione come amministratore \
con /ALLUSERS; per installarlo solo per voi, rimuovete prima quella installazione."
LangString InstalledForAll ${LANG_DUTCH} "Tovix is al geïnstalleerd voor alle gebruikers van deze \
computer. Start dit installatieprogramma als administrator met /ALLUSERS om het bij te werken; \
verwijder die installatie eerst om het alleen voor uzelf te installeren."
LangString InstalledForAll ${LANG_PORTUGUESEBR} "O Tovix já está instalado para todos os \
usuários deste computador. Para atualizá-lo, inicie este instalador como administrador com \
/ALLUSERS; para instalá-lo só para você, remova primeiro aquela instalação."

LangString InstalledForUser ${LANG_ENGLISH} "Tovix is already installed for you alone. To \
update it, start this installer without /ALLUSERS; to install it for all users, remove that one \
first."
LangString InstalledForUser ${LANG_GERMAN} "Tovix ist bereits nur für Sie installiert. Zum \
Aktualisieren starten Sie dieses Installationsprogramm ohne /ALLUSERS; um es für alle Benutzer \
zu installieren, entfernen Sie zuerst jene Installation."
LangString InstalledForUser ${LANG_SPANISH} "Tovix ya está instalado solo para usted. Para \
actualizarlo, inicie este instalador sin /ALLUSERS; para instalarlo para todos los usuarios, \
desinstale primero esa instalación."
LangString InstalledForUser ${LANG_FRENCH} "Tovix est déjà installé pour vous seul. Pour le \
mettre à jour, lancez ce programme d'installation sans /ALLUSERS ; pour l'installer pour tous \
les utilisateurs, désinstallez d'abord celui-là."
LangString InstalledForUser ${LANG_ITALIAN} "Tovix è già installato solo per voi. Per \
aggiornarlo, avviate questo programma di installazione senza /ALLUSERS; per installarlo per \
tutti gli utenti, rimuovete prima quella installazione."
LangString InstalledForUser ${LANG_DUTCH} "Tovix is al alleen voor u geïnstalleerd. Start dit \
installatieprogramma zonder /ALLUSERS om het bij te werken; verwijder die installatie eerst om \
het voor alle gebruikers te installeren."
LangString InstalledForUser ${LANG_PORTUGUESEBR} "O Tovix já está instalado só para você. Para \
atualizá-lo, inicie este instalador sem /ALLUSERS; para instalá-lo para todos os usuários, \
remova primeiro aquela instalação."

LangString NewerInstalled ${LANG_ENGLISH} "A newer Tovix is already installed. To replace it \
with this older one all the same, start this installer with /DOWNGRADE."
LangString NewerInstalled ${LANG_GERMAN} "Eine neuere Version von Tovix ist bereits installiert. \
Um sie dennoch durch diese ältere zu ersetzen, starten Sie dieses Installationsprogramm mit \
/DOWNGRADE."
LangString NewerInstalled ${LANG_SPANISH} "Ya hay instalada una versión más reciente de Tovix. \
Para sustituirla de todos modos por esta más antigua, inicie este instalador con /DOWNGRADE."
LangString NewerInstalled ${LANG_FRENCH} "Une version plus récente de Tovix est déjà installée. \
Pour la remplacer malgré tout par celle-ci, plus ancienne, lancez ce programme d'installation \
avec /DOWNGRADE."
LangString NewerInstalled ${LANG_ITALIAN} "È già installata una versione più recente di Tovix. \
Per sostituirla comunque con questa più vecchia, avviate questo programma di installazione con \
/DOWNGRADE."
LangString NewerInstalled ${LANG_DUTCH} "Er is al een nieuwere versie van Tovix geïnstalleerd. \
Start dit installatieprogramma met /DOWNGRADE om die toch door deze oudere te vervangen."
LangString NewerInstalled ${LANG_PORTUGUESEBR} "Uma versão mais nova do Tovix já está \
instalada. Para substituí-la mesmo assim por esta mais antiga, inicie este instalador com \
/DOWNGRADE."

LangString NeedAdministratorToInstall ${LANG_ENGLISH} "Installing Tovix for all users needs \
administrator rights: start the installer as administrator, or without /ALLUSERS to install it \
for yourself alone."
LangString NeedAdministratorToInstall ${LANG_GERMAN} "Um Tovix für alle Benutzer zu \
installieren, sind Administratorrechte nötig: Starten Sie das Installationsprogramm als \
Administrator, oder ohne /ALLUSERS, um es nur für sich zu installieren."
LangString NeedAdministratorToInstall ${LANG_SPANISH} "Instalar Tovix para todos los usuarios \
requiere derechos de administrador: inicie el instalador como administrador, o sin /ALLUSERS \
para instalarlo solo para usted."
LangString NeedAdministratorToInstall ${LANG_FRENCH} "Installer Tovix pour tous les \
utilisateurs demande les droits d'administrateur : lancez le programme d'installation en \
administrateur, ou sans /ALLUSERS pour l'installer pour vous seul."
LangString NeedAdministratorToInstall ${LANG_ITALIAN} "Per installare Tovix per tutti gli \
utenti servono i diritti di amministratore: avviate il programma di installazione come \
amministratore, o senza /ALLUSERS per installarlo solo per voi."
LangString NeedAdministratorToInstall ${LANG_DUTCH} "Voor het installeren van Tovix voor alle \
gebruikers zijn administratorrechten nodig: start het installatieprogramma als administrator, \
of zonder /ALLUSERS om het alleen voor uzelf te installeren."
LangString NeedAdministratorToInstall ${LANG_PORTUGUESEBR} "Instalar o Tovix para todos os \
usuários requer direitos de administrador: inicie o instalador como administrador, ou sem \
/ALLUSERS para instalá-lo só para você."

LangString NeedAdministratorToRemove ${LANG_ENGLISH} "Removing Tovix from all users needs \
administrator rights."
LangString NeedAdministratorToRemove ${LANG_GERMAN} "Um Tovix für alle Benutzer zu entfernen, \
sind Administratorrechte nötig."
LangString NeedAdministratorToRemove ${LANG_SPANISH} "Desinstalar Tovix para todos los \
usuarios requiere derechos de administrador."
LangString NeedAdministratorToRemove ${LANG_FRENCH} "Désinstaller Tovix pour tous les \
utilisateurs demande les droits d'administrateur."
LangString NeedAdministratorToRemove ${LANG_ITALIAN} "Per rimuovere Tovix per tutti gli utenti \
servono i diritti di amministratore."
LangString NeedAdministratorToRemove ${LANG_DUTCH} "Voor het verwijderen van Tovix voor alle \
gebruikers zijn administratorrechten nodig."
LangString NeedAdministratorToRemove ${LANG_PORTUGUESEBR} "Remover o Tovix de todos os \
usuários requer direitos de administrador."

; The last page. $DOCUMENTS is the user's Documents, or Public Documents for all users.
LangString Finished ${LANG_ENGLISH} "Tovix is installed: the Start menu starts it.$\r$\n$\r$\n\
A child's own sounds go in $DOCUMENTS\Tovix: right.wav, wrong.wav and cheat.wav there play in \
place of Tovix's own."
LangString Finished ${LANG_GERMAN} "Tovix ist installiert: Das Startmenü startet es.$\r$\n$\r$\n\
Eigene Klänge eines Kindes gehören nach $DOCUMENTS\Tovix: right.wav, wrong.wav und cheat.wav \
dort erklingen anstelle der Klänge von Tovix."
LangString Finished ${LANG_SPANISH} "Tovix está instalado: se inicia desde el menú \
Inicio.$\r$\n$\r$\nLos sonidos propios de un niño van en $DOCUMENTS\Tovix: right.wav, \
wrong.wav y cheat.wav suenan allí en lugar de los de Tovix."
LangString Finished ${LANG_FRENCH} "Tovix est installé : le menu Démarrer le lance.$\r$\n$\r$\n\
Les sons d'un enfant vont dans $DOCUMENTS\Tovix : right.wav, wrong.wav et cheat.wav y sont \
joués à la place de ceux de Tovix."
LangString Finished ${LANG_ITALIAN} "Tovix è installato: si avvia dal menu Start.$\r$\n$\r$\n\
I suoni di un bambino vanno in $DOCUMENTS\Tovix: right.wav, wrong.wav e cheat.wav lì suonano \
al posto di quelli di Tovix."
LangString Finished ${LANG_DUTCH} "Tovix is geïnstalleerd: het Startmenu start het.$\r$\n$\r$\n\
Eigen geluiden van een kind horen in $DOCUMENTS\Tovix: right.wav, wrong.wav en cheat.wav daar \
klinken in plaats van die van Tovix."
LangString Finished ${LANG_PORTUGUESEBR} "O Tovix está instalado: o menu Iniciar o \
abre.$\r$\n$\r$\nOs sons próprios de uma criança vão em $DOCUMENTS\Tovix: right.wav, \
wrong.wav e cheat.wav ali tocam no lugar dos do Tovix."
