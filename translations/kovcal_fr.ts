<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>KOV</name>
    <message>
        <source>Please enter a value between %0:s and %1:s</source>
        <translation>Veuillez saisir une valeur comprise entre %0:s et %1:s</translation>
    </message>
    <message>
        <source>Number must be a muliple of: </source>
        <translation>Le nombre doit être un multiple de : </translation>
    </message>
    <message>
        <source>This field contains an invalid character. Valid characters are %0:s</source>
        <translation>Ce champ contient un caractère non valide. Les caractères valides sont %0:s</translation>
    </message>
    <message>
        <source>Communication port %0:s is already in use, please select another port.</source>
        <translation>Le port de communication %0:s est déjà utilisé ; veuillez sélectionner un autre port.</translation>
    </message>
    <message>
        <source>A communication port has been selected that does not exist on the PC, please select another port.</source>
        <translation>Le port de communication sélectionné n&apos;existe pas sur le PC ; veuillez sélectionner un autre port.</translation>
    </message>
    <message>
        <source>You do not have permission to use communication port %0:s. Add your user to the &apos;dialout&apos; group (sudo usermod -aG dialout $USER), then log out and in again.</source>
        <translation>Vous n&apos;avez pas l&apos;autorisation d&apos;utiliser le port de communication %0:s. Ajoutez votre utilisateur au groupe &apos;dialout&apos; (sudo usermod -aG dialout $USER), puis fermez votre session et ouvrez-la de nouveau.</translation>
    </message>
    <message>
        <source>Communication port : %0:s is not responding.</source>
        <translation>Le port de communication %0:s ne répond pas.</translation>
    </message>
    <message>
        <source>Check communication port and cable connections.</source>
        <translation>Vérifiez le port de communication et le branchement des câbles.</translation>
    </message>
    <message>
        <source>Communication error.</source>
        <translation>Erreur de communication.</translation>
    </message>
    <message>
        <source>Radio reported error</source>
        <translation>La radio a signalé une erreur</translation>
    </message>
    <message>
        <source>Please check connections.</source>
        <translation>Veuillez vérifier les connexions.</translation>
    </message>
    <message>
        <source>The hardware version is invalid. It will be set to 0000</source>
        <translation>La version matérielle n&apos;est pas valide. Elle sera définie sur 0000</translation>
    </message>
    <message>
        <source>Note: To calibrate an &apos;A 66-88 MHz&apos; band radio you must use the KOVA-SV-A07 calibration lead.</source>
        <translation>Remarque : pour étalonner une radio de la bande &apos;A 66-88 MHz&apos;, vous devez utiliser le cordon d&apos;étalonnage KOVA-SV-A07.</translation>
    </message>
    <message>
        <source>Simulated radio</source>
        <translation>Radio simulée</translation>
    </message>
    <message>
        <source>Port %0:s</source>
        <translation>Port %0:s</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>&amp;Radio</translation>
    </message>
    <message>
        <source>&amp;Identify Radio</source>
        <translation>&amp;Identifier la radio</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Étroite</translation>
    </message>
    <message>
        <source>Setting up Calibration Test  - Please wait</source>
        <translation>Préparation du test d&apos;étalonnage  - Veuillez patienter</translation>
    </message>
    <message>
        <source>The Application is already running.</source>
        <translation>L&apos;application est déjà en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>Could not open Database, please reinstall Application.</source>
        <translation>Impossible d&apos;ouvrir la base de données ; veuillez réinstaller l&apos;application.</translation>
    </message>
    <message>
        <source>The simulated radio could not be started: %0:s</source>
        <translation>Impossible de démarrer la radio simulée : %0:s</translation>
    </message>
    <message>
        <source>Conventional</source>
        <translation>Conventionnel</translation>
    </message>
    <message>
        <source>Trunked</source>
        <translation>À ressources partagées</translation>
    </message>
    <message>
        <source>A 66-88 MHz</source>
        <translation>A 66-88 MHz</translation>
    </message>
    <message>
        <source>B 136-174 MHz</source>
        <translation>B 136-174 MHz</translation>
    </message>
    <message>
        <source>C 174-225 MHz</source>
        <translation>C 174-225 MHz</translation>
    </message>
    <message>
        <source>D 220-270 MHz</source>
        <translation>D 220-270 MHz</translation>
    </message>
    <message>
        <source>E 270-310 MHz</source>
        <translation>E 270-310 MHz</translation>
    </message>
    <message>
        <source>F 290-340 MHz</source>
        <translation>F 290-340 MHz</translation>
    </message>
    <message>
        <source>G 336-400 MHz</source>
        <translation>G 336-400 MHz</translation>
    </message>
    <message>
        <source>H 400-470 MHz</source>
        <translation>H 400-470 MHz</translation>
    </message>
    <message>
        <source>I 450-530 MHz</source>
        <translation>I 450-530 MHz</translation>
    </message>
    <message>
        <source>J 806-870 MHz</source>
        <translation>J 806-870 MHz</translation>
    </message>
    <message>
        <source>K 896-941 MHz</source>
        <translation>K 896-941 MHz</translation>
    </message>
    <message>
        <source>HL 400-440 MHz</source>
        <translation>HL 400-440 MHz</translation>
    </message>
    <message>
        <source>HH 440-470 MHz</source>
        <translation>HH 440-470 MHz</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnue</translation>
    </message>
    <message>
        <source>Channel select</source>
        <translation>Sélection du canal</translation>
    </message>
    <message>
        <source>Set modem to send zeros</source>
        <translation>Régler le modem pour émettre des zéros</translation>
    </message>
    <message>
        <source>Set modem to send ones</source>
        <translation>Régler le modem pour émettre des uns</translation>
    </message>
    <message>
        <source>Set modem to send preamble</source>
        <translation>Régler le modem pour émettre le préambule</translation>
    </message>
    <message>
        <source>Disable modem signalling</source>
        <translation>Désactiver la signalisation modem</translation>
    </message>
    <message>
        <source>Read modem receive string (continuous)</source>
        <translation>Lire la chaîne reçue par le modem (en continu)</translation>
    </message>
    <message>
        <source>Disable all signalling</source>
        <translation>Désactiver toute signalisation</translation>
    </message>
    <message>
        <source>Enable sub-audible signalling</source>
        <translation>Activer la signalisation subaudible</translation>
    </message>
    <message>
        <source>Read sub-audible signalling decode status</source>
        <translation>Lire l&apos;état de décodage de la signalisation subaudible</translation>
    </message>
    <message>
        <source>Force receiver audio muted</source>
        <translation>Forcer la coupure de l&apos;audio du récepteur</translation>
    </message>
    <message>
        <source>Force receiver audio unmuted</source>
        <translation>Forcer le rétablissement de l&apos;audio du récepteur</translation>
    </message>
    <message>
        <source>Mute DSP input</source>
        <translation>Couper l&apos;entrée DSP</translation>
    </message>
    <message>
        <source>Unmute DSP input</source>
        <translation>Rétablir l&apos;entrée DSP</translation>
    </message>
    <message>
        <source>Let squelch control receiver audio</source>
        <translation>Laisser le silencieux (squelch) commander l&apos;audio du récepteur</translation>
    </message>
    <message>
        <source>Read RX_BUSY status</source>
        <translation>Lire l&apos;état RX_BUSY</translation>
    </message>
    <message>
        <source>Relax Rx mute control</source>
        <translation>Assouplir la commande de coupure audio en réception</translation>
    </message>
    <message>
        <source>Inhibit PA (transmit mode)</source>
        <translation>Inhiber le PA (mode émission)</translation>
    </message>
    <message>
        <source>Enable PA (transmit mode)</source>
        <translation>Activer le PA (mode émission)</translation>
    </message>
    <message>
        <source>Set radio to receive</source>
        <translation>Passer la radio en réception</translation>
    </message>
    <message>
        <source>Set radio to transmit</source>
        <translation>Passer la radio en émission</translation>
    </message>
    <message>
        <source>Set transmit to low power</source>
        <translation>Régler l&apos;émission sur puissance basse</translation>
    </message>
    <message>
        <source>Set transmit to mid power</source>
        <translation>Régler l&apos;émission sur puissance moyenne</translation>
    </message>
    <message>
        <source>Set transmit to high power</source>
        <translation>Régler l&apos;émission sur puissance haute</translation>
    </message>
    <message>
        <source>Set transmit to max power</source>
        <translation>Régler l&apos;émission sur puissance maximale</translation>
    </message>
    <message>
        <source>Set transmit to no power</source>
        <translation>Régler l&apos;émission sur puissance nulle</translation>
    </message>
    <message>
        <source>Activate economy mode</source>
        <translation>Activer le mode économie</translation>
    </message>
    <message>
        <source>Deactivate economy mode</source>
        <translation>Désactiver le mode économie</translation>
    </message>
    <message>
        <source>Read battery level</source>
        <translation>Lire le niveau de la batterie</translation>
    </message>
    <message>
        <source>Read temperature level</source>
        <translation>Lire la température</translation>
    </message>
    <message>
        <source>Set keypad test on</source>
        <translation>Activer le test du clavier</translation>
    </message>
    <message>
        <source>Set keypad test off</source>
        <translation>Désactiver le test du clavier</translation>
    </message>
    <message>
        <source>Set display test on</source>
        <translation>Activer le test de l&apos;afficheur</translation>
    </message>
    <message>
        <source>Set display test off</source>
        <translation>Désactiver le test de l&apos;afficheur</translation>
    </message>
    <message>
        <source>Read averaged RSSI level</source>
        <translation>Lire le niveau RSSI moyenné</translation>
    </message>
    <message>
        <source>Read L1 threshold</source>
        <translation>Lire le seuil L1</translation>
    </message>
    <message>
        <source>Read L2 threshold</source>
        <translation>Lire le seuil L2</translation>
    </message>
    <message>
        <source>Select normal micro clock</source>
        <translation>Sélectionner l&apos;horloge normale du microcontrôleur</translation>
    </message>
    <message>
        <source>Select birdie micro clock</source>
        <translation>Sélectionner l&apos;horloge anti-raies parasites du microcontrôleur</translation>
    </message>
    <message>
        <source>Read synth lock status</source>
        <translation>Lire l&apos;état de verrouillage du synthétiseur</translation>
    </message>
    <message>
        <source>Disable internal speaker</source>
        <translation>Désactiver le haut-parleur interne</translation>
    </message>
    <message>
        <source>Enable internal speaker</source>
        <translation>Activer le haut-parleur interne</translation>
    </message>
    <message>
        <source>Stop MCU clock (!)</source>
        <translation>Arrêter l&apos;horloge du MCU (!)</translation>
    </message>
    <message>
        <source>Select wide band</source>
        <translation>Sélectionner la bande large</translation>
    </message>
    <message>
        <source>Select medium band</source>
        <translation>Sélectionner la bande moyenne</translation>
    </message>
    <message>
        <source>Select narrow band</source>
        <translation>Sélectionner la bande étroite</translation>
    </message>
    <message>
        <source>Select city squelch</source>
        <translation>Sélectionner le silencieux (squelch) mode ville</translation>
    </message>
    <message>
        <source>Select country squelch</source>
        <translation>Sélectionner le silencieux (squelch) mode campagne</translation>
    </message>
    <message>
        <source>Read radio serial number</source>
        <translation>Lire le numéro de série de la radio</translation>
    </message>
    <message>
        <source>Read DSP firmware version number</source>
        <translation>Lire le numéro de version du micrologiciel DSP</translation>
    </message>
    <message>
        <source>Read radio firmware version number</source>
        <translation>Lire le numéro de version du micrologiciel de la radio</translation>
    </message>
    <message>
        <source>Read radio type</source>
        <translation>Lire le type de radio</translation>
    </message>
    <message>
        <source>Read radio hardware version number</source>
        <translation>Lire le numéro de version matérielle de la radio</translation>
    </message>
    <message>
        <source>Read radio database version number</source>
        <translation>Lire le numéro de version de la base de données de la radio</translation>
    </message>
    <message>
        <source>Read calibration database version number</source>
        <translation>Lire le numéro de version de la base de données d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Load absolute synth frequency</source>
        <translation>Charger la fréquence absolue du synthétiseur</translation>
    </message>
    <message>
        <source>Load synth reference frequency</source>
        <translation>Charger la fréquence de référence du synthétiseur</translation>
    </message>
    <message>
        <source>Set volume pot</source>
        <translation>Régler le potentiomètre de volume</translation>
    </message>
    <message>
        <source>Set transistor gate bias</source>
        <translation>Régler la polarisation de grille du transistor</translation>
    </message>
    <message>
        <source>Set TCXO mod</source>
        <translation>Régler la modulation TCXO</translation>
    </message>
    <message>
        <source>Set VCO mod</source>
        <translation>Régler la modulation VCO</translation>
    </message>
    <message>
        <source>Set Tx power level</source>
        <translation>Régler le niveau de puissance d&apos;émission</translation>
    </message>
    <message>
        <source>Set TCXO coarse freq</source>
        <translation>Régler la fréquence TCXO (réglage grossier)</translation>
    </message>
    <message>
        <source>Set TCXO fine freq</source>
        <translation>Régler la fréquence TCXO (réglage fin)</translation>
    </message>
    <message>
        <source>Set Rx front tuning</source>
        <translation>Régler l&apos;accord de l&apos;étage d&apos;entrée du récepteur</translation>
    </message>
    <message>
        <source>Set squelch threshold</source>
        <translation>Régler le seuil du silencieux (squelch)</translation>
    </message>
    <message>
        <source>Set G-Star modulation</source>
        <translation>Régler la modulation G-Star</translation>
    </message>
    <message>
        <source>Set CTCSS modulation</source>
        <translation>Régler la modulation CTCSS</translation>
    </message>
    <message>
        <source>Set DCS modulation</source>
        <translation>Régler la modulation DCS</translation>
    </message>
    <message>
        <source>Set FFSK modulation</source>
        <translation>Régler la modulation FFSK</translation>
    </message>
    <message>
        <source>Set SELCALL modulation</source>
        <translation>Régler la modulation SELCALL</translation>
    </message>
    <message>
        <source>Set DTMF modulation</source>
        <translation>Régler la modulation DTMF</translation>
    </message>
    <message>
        <source>Set voice modulation</source>
        <translation>Régler la modulation vocale</translation>
    </message>
    <message>
        <source>Force DCS signalling (023 tone)</source>
        <translation>Forcer la signalisation DCS (code 023)</translation>
    </message>
    <message>
        <source>Force CTCSS signalling (67.0 Hz)</source>
        <translation>Forcer la signalisation CTCSS (67,0 Hz)</translation>
    </message>
    <message>
        <source>Force SELCALL signalling (2000 Hz for 2 seconds)</source>
        <translation>Forcer la signalisation SELCALL (2000 Hz pendant 2 secondes)</translation>
    </message>
    <message>
        <source>Force DTMF signalling (tone A)</source>
        <translation>Forcer la signalisation DTMF (tonalité A)</translation>
    </message>
    <message>
        <source>Read calibrated volume setting</source>
        <translation>Lire le réglage de volume étalonné</translation>
    </message>
    <message>
        <source>Select bottom mic</source>
        <translation>Sélectionner le microphone inférieur</translation>
    </message>
    <message>
        <source>Select top mic</source>
        <translation>Sélectionner le microphone supérieur</translation>
    </message>
    <message>
        <source>Disables both mics</source>
        <translation>Désactiver les deux microphones</translation>
    </message>
    <message>
        <source>Enable both mics</source>
        <translation>Activer les deux microphones</translation>
    </message>
    <message>
        <source>Load synth prescaler</source>
        <translation>Charger le prédiviseur du synthétiseur</translation>
    </message>
    <message>
        <source>Set G-Star modem to send zeros</source>
        <translation>Régler le modem G-Star pour émettre des zéros</translation>
    </message>
    <message>
        <source>Set G-Star modem to send ones</source>
        <translation>Régler le modem G-Star pour émettre des uns</translation>
    </message>
    <message>
        <source>Set G-Star modem to send preamble</source>
        <translation>Régler le modem G-Star pour émettre le préambule</translation>
    </message>
    <message>
        <source>Send G-Star message</source>
        <translation>Envoyer un message G-Star</translation>
    </message>
    <message>
        <source>Set low level expansion on</source>
        <translation>Activer l&apos;expansion bas niveau</translation>
    </message>
    <message>
        <source>Set low level expansion off</source>
        <translation>Désactiver l&apos;expansion bas niveau</translation>
    </message>
    <message>
        <source>Set low level expansion threshold</source>
        <translation>Régler le seuil d&apos;expansion bas niveau</translation>
    </message>
    <message>
        <source>Read error log</source>
        <translation>Lire le journal des erreurs</translation>
    </message>
    <message>
        <source>Clear last error</source>
        <translation>Effacer la dernière erreur</translation>
    </message>
    <message>
        <source>Invalid command code</source>
        <translation>Code de commande non valide</translation>
    </message>
    <message>
        <source>Invalid command parameter</source>
        <translation>Paramètre de commande non valide</translation>
    </message>
    <message>
        <source>Command not accepted</source>
        <translation>Commande non acceptée</translation>
    </message>
    <message>
        <source>Front panel test failed</source>
        <translation>Échec du test de la face avant</translation>
    </message>
    <message>
        <source>MCU internal configuration incorrect</source>
        <translation>Configuration interne du MCU incorrecte</translation>
    </message>
    <message>
        <source>MCU internal configuration programmed</source>
        <translation>Configuration interne du MCU programmée</translation>
    </message>
    <message>
        <source>MCU internal operating mode error</source>
        <translation>Erreur de mode de fonctionnement interne du MCU</translation>
    </message>
    <message>
        <source>Test link error</source>
        <translation>Erreur de liaison de test</translation>
    </message>
    <message>
        <source>ESN checksum error</source>
        <translation>Erreur de somme de contrôle ESN</translation>
    </message>
    <message>
        <source>Database checksum error</source>
        <translation>Erreur de somme de contrôle de la base de données</translation>
    </message>
    <message>
        <source>Temperature &gt; T1 threshold</source>
        <translation>Température &gt; seuil T1</translation>
    </message>
    <message>
        <source>Temperature &gt; T2 threshold</source>
        <translation>Température &gt; seuil T2</translation>
    </message>
    <message>
        <source>Battery low</source>
        <translation>Batterie faible</translation>
    </message>
    <message>
        <source>Battery flat</source>
        <translation>Batterie déchargée</translation>
    </message>
    <message>
        <source>The comms link has been broken</source>
        <translation>La liaison de communication a été interrompue</translation>
    </message>
    <message>
        <source>Command not recognized</source>
        <translation>Commande non reconnue</translation>
    </message>
    <message>
        <source>Record corrupted</source>
        <translation>Enregistrement corrompu</translation>
    </message>
    <message>
        <source>Record not accepted</source>
        <translation>Enregistrement non accepté</translation>
    </message>
    <message>
        <source>Item not recognized</source>
        <translation>Élément non reconnu</translation>
    </message>
    <message>
        <source>Record size error</source>
        <translation>Erreur de taille d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Item size overflow</source>
        <translation>Dépassement de taille d&apos;élément</translation>
    </message>
    <message>
        <source>Read only item error</source>
        <translation>Erreur : élément en lecture seule</translation>
    </message>
    <message>
        <source>Record too long</source>
        <translation>Enregistrement trop long</translation>
    </message>
    <message>
        <source>Dynamic database full</source>
        <translation>Base de données dynamique pleine</translation>
    </message>
    <message>
        <source>Database write error</source>
        <translation>Erreur d&apos;écriture dans la base de données</translation>
    </message>
    <message>
        <source>Model configuration error</source>
        <translation>Erreur de configuration du modèle</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Bande</translation>
    </message>
    <message>
        <source>Hardware bandwidth</source>
        <translation>Largeur de bande matérielle</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Version matérielle</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Calibration database version</source>
        <translation>Version de la base de données d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <source>A necessary data file is missing, please reinstall the application</source>
        <translation>Un fichier de données nécessaire est manquant, veuillez réinstaller l&apos;application</translation>
    </message>
    <message>
        <source>The file %0:s is missing.</source>
        <translation>Le fichier %0:s est manquant.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Radio Model</source>
        <translation>Modèle de radio</translation>
    </message>
    <message>
        <source>Radio Database Version</source>
        <translation>Version de la base de données radio</translation>
    </message>
    <message>
        <source>Radio Firmware Version</source>
        <translation>Version du micrologiciel radio</translation>
    </message>
    <message>
        <source>Radio Calibration Version</source>
        <translation>Version d&apos;étalonnage radio</translation>
    </message>
    <message>
        <source>Radio Hardware Version</source>
        <translation>Version matérielle radio</translation>
    </message>
    <message>
        <source>Radio Serial Number</source>
        <translation>Numéro de série radio</translation>
    </message>
    <message>
        <source>Item 0 is corrupt. Continue loading data?</source>
        <translation>L&apos;élément 0 est corrompu. Continuer le chargement des données ?</translation>
    </message>
    <message>
        <source>This calibration database is newer than your application.</source>
        <translation>Cette base de données d&apos;étalonnage est plus récente que votre application.</translation>
    </message>
    <message>
        <source>Contact your authorised Mervan dealer for an update.</source>
        <translation>Contactez votre revendeur Mervan agréé pour obtenir une mise à jour.</translation>
    </message>
    <message>
        <source>Radio Model is invalid, will be set to &apos;%0:s&apos;.</source>
        <translation>Le modèle de radio n&apos;est pas valide, il sera défini sur « %0:s ».</translation>
    </message>
    <message>
        <source>Conversion From Hex Byte to Integer Failed.[HexStringToInteger]</source>
        <translation>Échec de la conversion d&apos;un octet hexadécimal en entier.[HexStringToInteger]</translation>
    </message>
    <message>
        <source>Invalid BitPos or Mask bits. [Item.GetByte]</source>
        <translation>Position de bit ou masque non valide. [Item.GetByte]</translation>
    </message>
    <message>
        <source>An error occurred in the SetByte Sub of clsItem.</source>
        <translation>Une erreur s&apos;est produite dans la routine SetByte de clsItem.</translation>
    </message>
    <message>
        <source>Data will not fit in bits allocated. [Item.SetByte]</source>
        <translation>Les données ne tiennent pas dans les bits alloués. [Item.SetByte]</translation>
    </message>
    <message>
        <source>No Data extracted from Stream. [Item.SetBtye]</source>
        <translation>Aucune donnée extraite du flux. [Item.SetBtye]</translation>
    </message>
    <message>
        <source>Opening Default Data</source>
        <translation>Ouverture des données par défaut</translation>
    </message>
    <message>
        <source>Default data successfully read</source>
        <translation>Données par défaut lues avec succès</translation>
    </message>
    <message>
        <source>Data file successfully read</source>
        <translation>Fichier de données lu avec succès</translation>
    </message>
    <message>
        <source>DOS file successfully read - Calibration data only</source>
        <translation>Fichier DOS lu avec succès - données d&apos;étalonnage uniquement</translation>
    </message>
    <message>
        <source>No prompt returned. [GetItem]</source>
        <translation>Aucune invite renvoyée. [GetItem]</translation>
    </message>
    <message>
        <source>Reading Items...</source>
        <translation>Lecture des éléments...</translation>
    </message>
    <message>
        <source>Error - Calibration database checksum corrupt.</source>
        <translation>Erreur - somme de contrôle de la base de données d&apos;étalonnage corrompue.</translation>
    </message>
    <message>
        <source>Closing communication port...</source>
        <translation>Fermeture du port de communication...</translation>
    </message>
    <message>
        <source>Initialising communication port...</source>
        <translation>Initialisation du port de communication...</translation>
    </message>
    <message>
        <source>Error reading Item 0.</source>
        <translation>Erreur de lecture de l&apos;élément 0.</translation>
    </message>
    <message>
        <source>Record zero not recognised</source>
        <translation>Enregistrement zéro non reconnu</translation>
    </message>
    <message>
        <source>The band type is invalid, it will be set to &apos;H&apos;.</source>
        <translation>Le type de bande n&apos;est pas valide, il sera défini sur « H ».</translation>
    </message>
    <message>
        <source>Calibration held by the radio before it was programmed</source>
        <translation>Étalonnage contenu dans la radio avant sa programmation</translation>
    </message>
    <message>
        <source>Saving the radio&apos;s calibration...</source>
        <translation>Enregistrement de l&apos;étalonnage de la radio...</translation>
    </message>
    <message>
        <source>Data file is corrupt.</source>
        <translation>Le fichier de données est corrompu.</translation>
    </message>
    <message>
        <source>Writing Items...</source>
        <translation>Écriture des éléments...</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>Vérification...</translation>
    </message>
    <message>
        <source>The calibration read back from the radio differs from the calibration written. Program the radio again. The calibration it held before is saved in %0:s.</source>
        <translation>L&apos;étalonnage relu dans la radio diffère de l&apos;étalonnage écrit. Programmez de nouveau la radio. L&apos;étalonnage qu&apos;elle contenait auparavant est enregistré dans %0:s.</translation>
    </message>
    <message>
        <source>Radio successfully read</source>
        <translation>Radio lue avec succès</translation>
    </message>
    <message>
        <source>Error in calibration data</source>
        <translation>Erreur dans les données d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Programming Items...</source>
        <translation>Programmation des éléments...</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Code produit</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Database Version</source>
        <translation>Version de la base de données</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>Version matérielle</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <source>Reading Radio</source>
        <translation>Lecture de la radio</translation>
    </message>
    <message>
        <source>Programming Radio</source>
        <translation>Programmation de la radio</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Previous Instruction</source>
        <translation>Instruction précédente</translation>
    </message>
    <message>
        <source>Next Instruction</source>
        <translation>Instruction suivante</translation>
    </message>
    <message>
        <source>Loop to Instruction %0:s</source>
        <translation>Revenir à l&apos;instruction %0:s</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Shutting Down Calibration Test - Please Wait</source>
        <translation>Arrêt du test d&apos;étalonnage - Veuillez patienter</translation>
    </message>
    <message>
        <source>RSSI against tuning setting</source>
        <translation>RSSI en fonction du réglage d&apos;accord</translation>
    </message>
    <message>
        <source>Tuning setting</source>
        <translation>Réglage d&apos;accord</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Front End Tuning</source>
        <translation>Accord de l&apos;étage d&apos;entrée</translation>
    </message>
    <message>
        <source>1. Ensure the calibration test unit&apos;s external PTT is set to Rx.</source>
        <translation>1. Assurez-vous que le PTT externe de l&apos;unité de test d&apos;étalonnage est réglé sur Rx.</translation>
    </message>
    <message>
        <source>2. Connect the radio&apos;s antenna connector to the RF signal output.</source>
        <translation>2. Raccordez le connecteur d&apos;antenne de la radio à la sortie du signal RF.</translation>
    </message>
    <message>
        <source>3. Set the RF signal power to -100 dBm, the Test Deviation indicated on the form and the modulate a 1 kHz signal.</source>
        <translation>3. Réglez la puissance du signal RF sur -100 dBm et l&apos;excursion sur la valeur « Excursion de test » indiquée dans la fenêtre, puis modulez un signal de 1 kHz.</translation>
    </message>
    <message>
        <source>4. For all radios except the Nerra %0:s, ensure that the radio’s volume control is set approximately half way.</source>
        <translation>4. Pour toutes les radios à l’exception de la Nerra %0:s, assurez-vous que la commande de volume de la radio est réglée environ à mi-course.</translation>
    </message>
    <message>
        <source>5. Set the RF signal frequency to the frequency indicated by the currently  selected Test Frequency.</source>
        <translation>5. Réglez la fréquence du signal RF sur la fréquence indiquée par la « Fréquence de test » actuellement  sélectionnée.</translation>
    </message>
    <message>
        <source>6. Adjust the Maximum RSSI Finder slider until the Maximum RSSI indicated on the form is at its highest value. You can also adjust all RSSI levels automatically by selecting the AutoTune button.</source>
        <translation>6. Déplacez le curseur « Recherche du RSSI maximal » jusqu&apos;à ce que la valeur « RSSI maximal » indiquée dans la fenêtre soit la plus élevée possible. Vous pouvez également régler automatiquement tous les niveaux RSSI en sélectionnant le bouton « Réglage automatique ».</translation>
    </message>
    <message>
        <source>7. Adjust the Upper RSSI Finder slider and the Lower RSSI Finder slider until each RSSI value is three settings less than the value of Maximum RSSI. This step is not necessary if you selected the AutoTune button in step 6.</source>
        <translation>7. Déplacez le curseur « Recherche du RSSI en limite supérieure » et le curseur « Recherche du RSSI en limite inférieure » jusqu&apos;à ce que chaque valeur RSSI soit inférieure de trois crans à la valeur « RSSI maximal ». Cette étape n&apos;est pas nécessaire si vous avez sélectionné le bouton « Réglage automatique » à l&apos;étape 6.</translation>
    </message>
    <message>
        <source>8. Repeat steps 5 to 7 for each Test Frequency indicated on the form.</source>
        <translation>8. Répétez les étapes 5 à 7 pour chaque fréquence de test indiquée dans la fenêtre.</translation>
    </message>
    <message>
        <source>9. Select OK to exit and accept the calibrated information, or Cancel to exit without saving the calibrated information.</source>
        <translation>9. Sélectionnez OK pour quitter en acceptant les données d&apos;étalonnage, ou Annuler pour quitter sans enregistrer les données d&apos;étalonnage.</translation>
    </message>
    <message>
        <source>Test Frequency</source>
        <translation>Fréquence de test</translation>
    </message>
    <message>
        <source>Test Deviation</source>
        <translation>Excursion de test</translation>
    </message>
    <message>
        <source>Maximum RSSI Finder </source>
        <translation>Recherche du RSSI maximal </translation>
    </message>
    <message>
        <source>Upper End RSSI Finder</source>
        <translation>Recherche du RSSI en limite supérieure</translation>
    </message>
    <message>
        <source>Lower End RSSI Finder</source>
        <translation>Recherche du RSSI en limite inférieure</translation>
    </message>
    <message>
        <source>Maximum RSSI</source>
        <translation>RSSI maximal</translation>
    </message>
    <message>
        <source>Upper RSSI</source>
        <translation>RSSI supérieur</translation>
    </message>
    <message>
        <source>Lower RSSI</source>
        <translation>RSSI inférieur</translation>
    </message>
    <message>
        <source>&amp;Auto-Tune</source>
        <translation>&amp;Réglage automatique</translation>
    </message>
    <message>
        <source>There is no Front End Tuning Test for a %0:s band radio.</source>
        <translation>Il n&apos;existe pas de test d&apos;accord de l&apos;étage d&apos;entrée pour une radio de la bande %0:s.</translation>
    </message>
    <message>
        <source>kHz</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>Attempting to Auto Tune. Please wait...</source>
        <translation>Réglage automatique en cours. Veuillez patienter...</translation>
    </message>
    <message>
        <source>Auto Tune successful.</source>
        <translation>Réglage automatique réussi.</translation>
    </message>
    <message>
        <source>The Upper RSSI can not be less than the Max RSSI.</source>
        <translation>Le RSSI supérieur ne peut pas être inférieur au RSSI maximal.</translation>
    </message>
    <message>
        <source>The Lower RSSI can not be more than the Max RSSI.</source>
        <translation>Le RSSI inférieur ne peut pas être supérieur au RSSI maximal.</translation>
    </message>
    <message>
        <source>The Upper RSSI must be three points less than the Max RSSI.</source>
        <translation>Le RSSI supérieur doit être inférieur de trois points au RSSI maximal.</translation>
    </message>
    <message>
        <source>The Lower RSSI must be three points less than the Max RSSI.</source>
        <translation>Le RSSI inférieur doit être inférieur de trois points au RSSI maximal.</translation>
    </message>
    <message>
        <source>Procedures</source>
        <translation>Procédures</translation>
    </message>
    <message>
        <source>Select a procedure in the list on the left.</source>
        <translation>Sélectionnez une procédure dans la liste de gauche.</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Printer Settings</source>
        <translation>Paramètres de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Change to Customer &amp;Mode</source>
        <translation>Passer en &amp;mode client</translation>
    </message>
    <message>
        <source>P&amp;references</source>
        <translation>P&amp;références</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>&amp;Lire</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Programmer</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Launch &amp;Trunked</source>
        <translation>Lancer le logiciel à &amp;ressources partagées</translation>
    </message>
    <message>
        <source>Launch &amp;Conventional</source>
        <translation>Lancer le logiciel &amp;conventionnel</translation>
    </message>
    <message>
        <source>Launch &amp;Download</source>
        <translation>Lancer le logiciel de &amp;téléchargement</translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation>&amp;Internet</translation>
    </message>
    <message>
        <source>Mervan &amp;World</source>
        <translation>Mervan dans le &amp;monde</translation>
    </message>
    <message>
        <source>Mervan &amp;Update</source>
        <translation>Mise à &amp;jour Mervan</translation>
    </message>
    <message>
        <source>Mervan &amp;Support</source>
        <translation>&amp;Assistance Mervan</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Search For Help On...</source>
        <translation>&amp;Rechercher de l&apos;aide sur...</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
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
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programmer</translation>
    </message>
    <message>
        <source>Calibrate All</source>
        <translation>Tout étalonner</translation>
    </message>
    <message>
        <source>Factory Mode</source>
        <translation>Mode usine</translation>
    </message>
    <message>
        <source>Customer Mode</source>
        <translation>Mode client</translation>
    </message>
    <message>
        <source>Change to Factory &amp;Mode</source>
        <translation>Passer en &amp;mode usine</translation>
    </message>
    <message>
        <source>Min Value</source>
        <translation>Valeur minimale</translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation>Valeur maximale</translation>
    </message>
    <message>
        <source>This procedure is not available yet.</source>
        <translation>Cette procédure n&apos;est pas encore disponible.</translation>
    </message>
    <message>
        <source>Opening File</source>
        <translation>Ouverture du fichier</translation>
    </message>
    <message>
        <source>File Opened</source>
        <translation>Fichier ouvert</translation>
    </message>
    <message>
        <source>Open file with comment</source>
        <translation>Ouvrir un fichier avec commentaire</translation>
    </message>
    <message>
        <source>Calibration Data Files</source>
        <translation>Fichiers de données d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Opening </source>
        <translation>Ouverture de </translation>
    </message>
    <message>
        <source>Current File </source>
        <translation>Fichier actuel </translation>
    </message>
    <message>
        <source>Save file with comment</source>
        <translation>Enregistrer le fichier avec commentaire</translation>
    </message>
    <message>
        <source>Saving Data...</source>
        <translation>Enregistrement des données...</translation>
    </message>
    <message>
        <source>Data Saved to </source>
        <translation>Données enregistrées dans </translation>
    </message>
    <message>
        <source>Calibrate All is finished.</source>
        <translation>L&apos;étalonnage complet est terminé.</translation>
    </message>
    <message>
        <source>Help Version</source>
        <translation>Version de l&apos;aide</translation>
    </message>
    <message>
        <source>Unable to display help. There is no help associated with this application.</source>
        <translation>Impossible d&apos;afficher l&apos;aide. Aucune aide n&apos;est associée à cette application.</translation>
    </message>
    <message>
        <source>This will close the application. Any unsaved changes will be lost. Are you sure you wish to exit?</source>
        <translation>L&apos;application va être fermée. Toutes les modifications non enregistrées seront perdues. Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Quitter l&apos;application</translation>
    </message>
    <message>
        <source>Specifications</source>
        <translation>Caractéristiques techniques</translation>
    </message>
    <message>
        <source>Battery Thresholds</source>
        <translation>Seuils de batterie</translation>
    </message>
    <message>
        <source>PA Bias Calibration</source>
        <translation>Étalonnage de la polarisation du PA</translation>
    </message>
    <message>
        <source>TCXO Calibration</source>
        <translation>Étalonnage du TCXO</translation>
    </message>
    <message>
        <source>2.5kHz Offset</source>
        <translation>Décalage de 2,5 kHz</translation>
    </message>
    <message>
        <source>Max Volume Threshold</source>
        <translation>Seuil de volume maximal</translation>
    </message>
    <message>
        <source>RSSI Threshold</source>
        <translation>Seuil RSSI</translation>
    </message>
    <message>
        <source>Squelch Threshold</source>
        <translation>Seuil du silencieux (squelch)</translation>
    </message>
    <message>
        <source>Modulation Balance</source>
        <translation>Équilibrage de la modulation</translation>
    </message>
    <message>
        <source>Maximum Deviation</source>
        <translation>Excursion maximale</translation>
    </message>
    <message>
        <source>Power Control</source>
        <translation>Réglage de la puissance</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Display Band Info</source>
        <translation>Afficher les informations de bande</translation>
    </message>
    <message>
        <source>Edit Squelch Values</source>
        <translation>Modifier les valeurs du silencieux (squelch)</translation>
    </message>
    <message>
        <source>Current Status</source>
        <translation>État actuel</translation>
    </message>
    <message>
        <source>Calibration Database Version</source>
        <translation>Version de la base de données d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Read Radio</source>
        <translation>Lire la radio</translation>
    </message>
    <message>
        <source>Error - Incompatible calibration database.</source>
        <translation>Erreur - base de données d&apos;étalonnage incompatible.</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Calibration Database</source>
        <translation>Base de données d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Note: Data is from a DOS file</source>
        <translation>Remarque : données issues d&apos;un fichier DOS</translation>
    </message>
    <message>
        <source>It is only valid for the radio it was read out of.</source>
        <translation>Elles ne sont valables que pour la radio dans laquelle elles ont été lues.</translation>
    </message>
    <message>
        <source>Radio Information</source>
        <translation>Informations sur la radio</translation>
    </message>
    <message>
        <source>Frequency Band</source>
        <translation>Bande de fréquences</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Largeur de bande</translation>
    </message>
    <message>
        <source>Wide Band</source>
        <translation>Bande large</translation>
    </message>
    <message>
        <source>Universal Band</source>
        <translation>Bande universelle</translation>
    </message>
    <message>
        <source>Test Frequencies (in MHz)</source>
        <translation>Fréquences de test (en MHz)</translation>
    </message>
    <message>
        <source>Frequencies</source>
        <translation>Fréquences</translation>
    </message>
    <message>
        <source>Database Information</source>
        <translation>Informations sur la base de données</translation>
    </message>
    <message>
        <source>Calibration Frequencies</source>
        <translation>Fréquences d&apos;étalonnage</translation>
    </message>
    <message>
        <source>High Power gradients</source>
        <translation>Pentes (puissance haute)</translation>
    </message>
    <message>
        <source>High Power intercepts</source>
        <translation>Ord. orig. (puissance haute)</translation>
    </message>
    <message>
        <source>Mid Power gradients</source>
        <translation>Pentes (puissance moyenne)</translation>
    </message>
    <message>
        <source>Mid Power intercepts</source>
        <translation>Ord. orig. (puissance moyenne)</translation>
    </message>
    <message>
        <source>Low Power gradients</source>
        <translation>Pentes (puissance basse)</translation>
    </message>
    <message>
        <source>Low Power intercepts</source>
        <translation>Ord. orig. (puissance basse)</translation>
    </message>
    <message>
        <source>Mod Balance gradients</source>
        <translation>Pentes (équil. modulation)</translation>
    </message>
    <message>
        <source>Mod Balance intercepts</source>
        <translation>Ord. orig. (équil. modulation)</translation>
    </message>
    <message>
        <source>RX Tune gradients</source>
        <translation>Pentes (accord RX)</translation>
    </message>
    <message>
        <source>RX Tune intercepts</source>
        <translation>Ord. orig. (accord RX)</translation>
    </message>
    <message>
        <source>Narrow Deviation gradient</source>
        <translation>Pente (excursion étroite)</translation>
    </message>
    <message>
        <source>Narrow Deviation intercept</source>
        <translation>Ord. orig. (excursion étroite)</translation>
    </message>
    <message>
        <source>Medium Deviation gradient</source>
        <translation>Pente (excursion moyenne)</translation>
    </message>
    <message>
        <source>Medium Deviation intercept</source>
        <translation>Ord. orig. (excursion moyenne)</translation>
    </message>
    <message>
        <source>Wide Deviation gradient</source>
        <translation>Pente (excursion large)</translation>
    </message>
    <message>
        <source>Wide Deviation intercept</source>
        <translation>Ord. orig. (excursion large)</translation>
    </message>
    <message>
        <source>Tx Frequency 2.5kHz gradient</source>
        <translation>Pente (fréquence Tx 2,5 kHz)</translation>
    </message>
    <message>
        <source>Tx Frequency 2.5kHz intercept</source>
        <translation>Ord. orig. (fréquence Tx 2,5 kHz)</translation>
    </message>
    <message>
        <source>Rx Frequency 2.5kHz gradient</source>
        <translation>Pente (fréquence Rx 2,5 kHz)</translation>
    </message>
    <message>
        <source>Rx Frequency 2.5kHz intercept</source>
        <translation>Ord. orig. (fréquence Rx 2,5 kHz)</translation>
    </message>
    <message>
        <source>Open Narrow Country Squelch</source>
        <translation>Ouv. silencieux étroite, campagne</translation>
    </message>
    <message>
        <source>Open Medium Country Squelch</source>
        <translation>Ouv. silencieux moyenne, campagne</translation>
    </message>
    <message>
        <source>Open Wide Country Squelch</source>
        <translation>Ouv. silencieux large, campagne</translation>
    </message>
    <message>
        <source>Close Narrow Country Squelch</source>
        <translation>Ferm. silencieux étroite, campagne</translation>
    </message>
    <message>
        <source>Close Medium Country Squelch</source>
        <translation>Ferm. silencieux moyenne, campagne</translation>
    </message>
    <message>
        <source>Close Wide Country Squelch</source>
        <translation>Ferm. silencieux large, campagne</translation>
    </message>
    <message>
        <source>Open Narrow City Squelch</source>
        <translation>Ouv. silencieux étroite, ville</translation>
    </message>
    <message>
        <source>Open Medium City Squelch</source>
        <translation>Ouv. silencieux moyenne, ville</translation>
    </message>
    <message>
        <source>Open Wide City Squelch</source>
        <translation>Ouv. silencieux large, ville</translation>
    </message>
    <message>
        <source>Close Narrow City Squelch</source>
        <translation>Ferm. silencieux étroite, ville</translation>
    </message>
    <message>
        <source>Close Medium City Squelch</source>
        <translation>Ferm. silencieux moyenne, ville</translation>
    </message>
    <message>
        <source>Close Wide City Squelch</source>
        <translation>Ferm. silencieux large, ville</translation>
    </message>
    <message>
        <source>Calculated Maximum Volume</source>
        <translation>Volume maximal calculé</translation>
    </message>
    <message>
        <source>Actual Maximum Volume</source>
        <translation>Volume maximal réel</translation>
    </message>
    <message>
        <source>DSP Low Level Expansion Threshold</source>
        <translation>Seuil d&apos;expansion bas niveau DSP</translation>
    </message>
    <message>
        <source>Scanning RSSI Threshold</source>
        <translation>Seuil RSSI de balayage</translation>
    </message>
    <message>
        <source>DSP Speech Level With CTCSS</source>
        <translation>Niveau vocal du DSP avec CTCSS</translation>
    </message>
    <message>
        <source>DSP Speech Level With DCS</source>
        <translation>Niveau vocal du DSP avec DCS</translation>
    </message>
    <message>
        <source>DSP CTCSS Level</source>
        <translation>Niveau CTCSS du DSP</translation>
    </message>
    <message>
        <source>DSP DCS Level</source>
        <translation>Niveau DCS du DSP</translation>
    </message>
    <message>
        <source>DSP Selcall Level</source>
        <translation>Niveau Selcall du DSP</translation>
    </message>
    <message>
        <source>DSP DTMF Level</source>
        <translation>Niveau DTMF du DSP</translation>
    </message>
    <message>
        <source>DSP FFSK Level</source>
        <translation>Niveau FFSK du DSP</translation>
    </message>
    <message>
        <source>DSP G-Star Level</source>
        <translation>Niveau G-Star du DSP</translation>
    </message>
    <message>
        <source>RSSI L0 threshold</source>
        <translation>Seuil RSSI L0</translation>
    </message>
    <message>
        <source>RSSI L2 threshold</source>
        <translation>Seuil RSSI L2</translation>
    </message>
    <message>
        <source>TCXO Coarse value</source>
        <translation>Valeur TCXO (réglage grossier)</translation>
    </message>
    <message>
        <source>TCXO Fine value</source>
        <translation>Valeur TCXO (réglage fin)</translation>
    </message>
    <message>
        <source>Low Battery Off threshold</source>
        <translation>Seuil batterie faible (arrêt)</translation>
    </message>
    <message>
        <source>Low Battery Rx threshold</source>
        <translation>Seuil batterie faible (Rx)</translation>
    </message>
    <message>
        <source>Low Battery Tx threshold</source>
        <translation>Seuil batterie faible (Tx)</translation>
    </message>
    <message>
        <source>High Battery Rx threshold</source>
        <translation>Seuil batterie élevée (Rx)</translation>
    </message>
    <message>
        <source>Battery Temperature reference</source>
        <translation>Temp. de référence de la batterie</translation>
    </message>
    <message>
        <source>Low Power PA bias</source>
        <translation>Polarisation PA puissance basse</translation>
    </message>
    <message>
        <source>Medium Power PA bias</source>
        <translation>Polarisation PA puissance moyenne</translation>
    </message>
    <message>
        <source>High Power PA bias</source>
        <translation>Polarisation PA puissance haute</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Text not found.</source>
        <translation>Texte introuvable.</translation>
    </message>
    <message>
        <source>Cannot find %0:s would you like to locate the file?</source>
        <translation>Impossible de trouver %0:s. Voulez-vous rechercher le fichier ?</translation>
    </message>
    <message>
        <source>Find %0:s...</source>
        <translation>Rechercher %0:s...</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Communication Port</source>
        <translation>Port de communication</translation>
    </message>
    <message>
        <source>Com. %0:s</source>
        <translation>Com. %0:s</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Périphérique</translation>
    </message>
    <message>
        <source>WWW Addresses</source>
        <translation>Adresses WWW</translation>
    </message>
    <message>
        <source>Mervan World Address</source>
        <translation>Adresse Mervan dans le monde</translation>
    </message>
    <message>
        <source>Mervan Support Address</source>
        <translation>Adresse de l&apos;assistance Mervan</translation>
    </message>
    <message>
        <source>Mervan Application Upgrade Address</source>
        <translation>Adresse de mise à jour de l&apos;application Mervan</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Select Application Language</source>
        <translation>Sélectionner la langue de l&apos;application</translation>
    </message>
    <message>
        <source>Print Options</source>
        <translation>Options d&apos;impression</translation>
    </message>
    <message>
        <source>Your printer does not have the Courier font installed that is used for printing. Please select a font from the list below. Use a nonproportional font if possible.</source>
        <translation>La police Courier utilisée pour l&apos;impression n&apos;est pas installée sur votre imprimante. Veuillez sélectionner une police dans la liste ci-dessous. Utilisez si possible une police à chasse fixe.</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Aperçu avant impression...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Enregistrer en P&amp;DF...</translation>
    </message>
    <message>
        <source>Print to &amp;File...</source>
        <translation>Imprimer dans un fi&amp;chier...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Page </translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Enregistrer dans un fichier</translation>
    </message>
    <message>
        <source>Folder...</source>
        <translation>Dossier...</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>File already exists. Overwrite?</source>
        <translation>Le fichier existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>KOV Calibration Application</source>
        <translation>Application d&apos;étalonnage KOV</translation>
    </message>
    <message>
        <source>Mervan Nerra Portable Calibration Application</source>
        <translation>Application d&apos;étalonnage des radios portatives Mervan Nerra</translation>
    </message>
    <message>
        <source>Radio on the Port</source>
        <translation>Radio sur le port</translation>
    </message>
    <message>
        <source>Radio identified on port %0:s.</source>
        <translation>Radio identifiée sur le port %0:s.</translation>
    </message>
    <message>
        <source>No radio answered on port %0:s. Check that the radio is switched on and connected, then press Identify Radio.</source>
        <translation>Aucune radio n&apos;a répondu sur le port %0:s. Vérifiez que la radio est allumée et connectée, puis appuyez sur Identifier la radio.</translation>
    </message>
    <message>
        <source>%0:s must be one of %1:s, not %2:s.</source>
        <translation>%0:s doit valoir l&apos;une des valeurs %1:s, et non %2:s.</translation>
    </message>
    <message>
        <source>The calibration is incomplete. Fields without a value (%0:s): %1:s</source>
        <translation>L&apos;étalonnage est incomplet. Champs sans valeur (%0:s) : %1:s</translation>
    </message>
    <message>
        <source>%0:s must be a number from %1:s to %2:s, not %3:s.</source>
        <translation>%0:s doit être un nombre de %1:s à %2:s, et non %3:s.</translation>
    </message>
    <message>
        <source>%0:s follows from %1:s and must be %2:s, not %3:s.</source>
        <translation>%0:s découle de %1:s et doit valoir %2:s, et non %3:s.</translation>
    </message>
    <message>
        <source>%0:s is not a calibration field of calibration database version %1:s.</source>
        <translation>%0:s n&apos;est pas un champ d&apos;étalonnage de la version %1:s de la base de données d&apos;étalonnage.</translation>
    </message>
    <message>
        <source>%0:s is worked out when the calibration is written and cannot be set.</source>
        <translation>%0:s est calculé à l&apos;écriture de l&apos;étalonnage et ne peut pas être défini.</translation>
    </message>
    <message>
        <source>%0:s must be 9 characters, the 5th a band letter (A to K, Y or Z) and the 7th and 8th a model code, not %1:s.</source>
        <translation>%0:s doit comporter 9 caractères, le 5e étant une lettre de bande (A à K, Y ou Z) et les 7e et 8e un code de modèle, et non %1:s.</translation>
    </message>
    <message>
        <source>%0:s must be Unknown or have 4 or 8 characters, not %1:s.</source>
        <translation>%0:s doit valoir Unknown ou comporter 4 ou 8 caractères, et non %1:s.</translation>
    </message>
    <message>
        <source>%0:s must have 4 characters, not %1:s.</source>
        <translation>%0:s doit comporter 4 caractères, et non %1:s.</translation>
    </message>
    <message>
        <source>Test Bench (simulated)</source>
        <translation>Banc de test (simulé)</translation>
    </message>
    <message>
        <source>RF power meter</source>
        <translation>Wattmètre RF</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Supply current</source>
        <translation>Courant d&apos;alimentation</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>Frequency counter</source>
        <translation>Fréquencemètre</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Deviation meter</source>
        <translation>Excursiomètre</translation>
    </message>
    <message>
        <source>SINAD meter</source>
        <translation>SINADmètre</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Audio voltmeter, 16 ohm load</source>
        <translation>Voltmètre audio, charge 16 ohms</translation>
    </message>
    <message>
        <source>Vpp</source>
        <translation>Vcc</translation>
    </message>
    <message>
        <source>RSSI:</source>
        <translation>RSSI :</translation>
    </message>
    <message>
        <source>Battery reading:</source>
        <translation>Lecture batterie :</translation>
    </message>
    <message>
        <source>Signal generator</source>
        <translation>Générateur de signaux</translation>
    </message>
    <message>
        <source>RF output on</source>
        <translation>Sortie RF active</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>dBm</source>
        <translation>dBm</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Excursion</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Audio generator</source>
        <translation>Générateur audio</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tonalité</translation>
    </message>
    <message>
        <source>70 Hz</source>
        <translation>70 Hz</translation>
    </message>
    <message>
        <source>1 kHz</source>
        <translation>1 kHz</translation>
    </message>
    <message>
        <source>7 kHz</source>
        <translation>7 kHz</translation>
    </message>
    <message>
        <source>Tx audio level</source>
        <translation>Niveau audio émission</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>Power supply</source>
        <translation>Alimentation</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tension</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Simulated instruments around the simulated radio. The signal generator is tuned to the radio&apos;s receive frequency; the audio generator&apos;s tone also modulates it.</source>
        <translation>Instruments simulés autour de la radio simulée. Le générateur de signaux est accordé sur la fréquence de réception de la radio ; la tonalité du générateur audio le module aussi.</translation>
    </message>
    <message>
        <source>No signal</source>
        <translation>Pas de signal</translation>
    </message>
    <message>
        <source>Transmitting</source>
        <translation>Émission</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Réception</translation>
    </message>
    <message>
        <source>Mute open</source>
        <translation>Silencieux ouvert</translation>
    </message>
    <message>
        <source>Mute closed</source>
        <translation>Silencieux fermé</translation>
    </message>
    <message>
        <source>Radio programmed and verified.</source>
        <translation>Radio programmée et vérifiée.</translation>
    </message>
    <message>
        <source>Programming did not finish: the radio may hold part of the new calibration. Program it again.</source>
        <translation>La programmation n&apos;est pas allée à son terme : la radio contient peut-être une partie du nouvel étalonnage. Programmez-la de nouveau.</translation>
    </message>
    <message>
        <source>Programming did not finish: the radio may hold part of the new calibration. Program it again. The calibration it held before is saved in %0:s.</source>
        <translation>La programmation n&apos;est pas allée à son terme : la radio contient peut-être une partie du nouvel étalonnage. Programmez-la de nouveau. L&apos;étalonnage qu&apos;elle contenait auparavant est enregistré dans %0:s.</translation>
    </message>
    <message>
        <source>The radio&apos;s calibration could not be saved to %0:s: %1:s</source>
        <translation>Impossible d&apos;enregistrer l&apos;étalonnage de la radio dans %0:s : %1:s</translation>
    </message>
    <message>
        <source>The radio&apos;s calibration could not be saved before programming; programming goes on without a backup.</source>
        <translation>Impossible d&apos;enregistrer l&apos;étalonnage de la radio avant la programmation ; la programmation se poursuit sans sauvegarde.</translation>
    </message>
    <message>
        <source>The radio&apos;s calibration could not be saved before programming. Program the radio without a backup?</source>
        <translation>Impossible d&apos;enregistrer l&apos;étalonnage de la radio avant la programmation. Programmer la radio sans sauvegarde ?</translation>
    </message>
    <message>
        <source>The radio&apos;s calibration could not be saved, so the radio has not been programmed.</source>
        <translation>Impossible d&apos;enregistrer l&apos;étalonnage de la radio ; la radio n&apos;a donc pas été programmée.</translation>
    </message>
    <message>
        <source>The band of the calibration is not known, so its calibration frequencies cannot be set. The radio has not been programmed.</source>
        <translation>La bande de l&apos;étalonnage est inconnue : ses fréquences d&apos;étalonnage ne peuvent pas être définies. La radio n&apos;a pas été programmée.</translation>
    </message>
    <message>
        <source>The serial port %0:s has gone away: %1:s</source>
        <translation>Le port série %0:s a disparu : %1:s</translation>
    </message>
    <message>
        <source>The radio did not answer while it was transmitting and may still be transmitting. Switch the radio off before you disconnect it.</source>
        <translation>La radio n&apos;a pas répondu pendant qu&apos;elle émettait et émet peut-être encore. Éteignez la radio avant de la débrancher.</translation>
    </message>
    <message>
        <source>The calibration data has changed since it was last loaded or saved. Save it before you go on?</source>
        <translation>Les données d&apos;étalonnage ont changé depuis leur dernier chargement ou enregistrement. Les enregistrer avant de continuer ?</translation>
    </message>
    <message>
        <source>1. Connect a digital current meter in series with the power supply to the radio.</source>
        <translation>1. Branchez un ampèremètre numérique en série avec l&apos;alimentation de la radio.</translation>
    </message>
    <message>
        <source>2. Connect the radio&apos;s antenna connector to a 50 ohm load/input.</source>
        <translation>2. Raccordez le connecteur d&apos;antenne de la radio à une charge ou une entrée de 50 ohms.</translation>
    </message>
    <message>
        <source>3. Set the PA Bias Adjustment slider to 0.</source>
        <translation>3. Placez le curseur « Réglage de la polarisation du PA » sur 0.</translation>
    </message>
    <message>
        <source>4. Note the DC current consumed by the radio.</source>
        <translation>4. Notez le courant continu consommé par la radio.</translation>
    </message>
    <message>
        <source>5. Slowly increase the PA Bias Adjustment slider until the current consumed by the radio increases by the amount indicated on the form.</source>
        <translation>5. Augmentez lentement le curseur « Réglage de la polarisation du PA » jusqu&apos;à ce que le courant consommé par la radio augmente de la valeur indiquée dans la fenêtre.</translation>
    </message>
    <message>
        <source>6. Select OK to exit and accept the calibrated information, or Cancel to exit without saving the calibrated information.</source>
        <translation>6. Sélectionnez OK pour quitter en acceptant les données d&apos;étalonnage, ou Annuler pour quitter sans enregistrer les données d&apos;étalonnage.</translation>
    </message>
    <message>
        <source>PA Bias Adjustment</source>
        <translation>Réglage de la polarisation du PA</translation>
    </message>
    <message>
        <source>Current Increase</source>
        <translation>Augmentation du courant</translation>
    </message>
    <message>
        <source>1. Connect the radio&apos;s antenna connector directly to the RF power measuring  input.</source>
        <translation>1. Raccordez le connecteur d&apos;antenne de la radio directement à l&apos;entrée de mesure de  puissance RF.</translation>
    </message>
    <message>
        <source>2. Set the calibration test unit&apos;s audio input switch to Off.</source>
        <translation>2. Placez le commutateur d&apos;entrée audio de l&apos;unité de test d&apos;étalonnage sur Off.</translation>
    </message>
    <message>
        <source>3. Make sure the input voltage while transmitting is 7.5 V at the radio terminals.</source>
        <translation>3. Assurez-vous que la tension d&apos;entrée en émission est de 7,5 V aux bornes de la radio.</translation>
    </message>
    <message>
        <source>4. For the selected frequency, adjust the three power level sliders so the  measured power is as close to the target power output indicated on the form (Low Power, Mid Power and High Power) as possible.</source>
        <translation>4. Pour la fréquence sélectionnée, réglez les trois curseurs de niveau de puissance de sorte que la  puissance mesurée soit aussi proche que possible de la puissance cible indiquée dans la fenêtre (puissance basse, moyenne et haute).</translation>
    </message>
    <message>
        <source>5. Select the next frequency in the Test Frequency list and repeat step 4.</source>
        <translation>5. Sélectionnez la fréquence suivante dans la liste « Fréquence de test » et répétez l&apos;étape 4.</translation>
    </message>
    <message>
        <source>High Power Adjustment</source>
        <translation>Réglage de la puissance haute</translation>
    </message>
    <message>
        <source>Mid Power Adjustment</source>
        <translation>Réglage de la puissance moyenne</translation>
    </message>
    <message>
        <source>Low Power Adjustment</source>
        <translation>Réglage de la puissance basse</translation>
    </message>
    <message>
        <source>Target Power</source>
        <translation>Puissance cible</translation>
    </message>
    <message>
        <source>High Power</source>
        <translation>Puissance haute</translation>
    </message>
    <message>
        <source>Mid Power</source>
        <translation>Puissance moyenne</translation>
    </message>
    <message>
        <source>Low Power</source>
        <translation>Puissance basse</translation>
    </message>
    <message>
        <source>The radio does not have a valid PA Gate Bias Value. Please Calibrate the PA Bias before trying to set the Power Levels.</source>
        <translation>La radio n&apos;a pas de valeur de polarisation de grille du PA valide. Veuillez étalonner la polarisation du PA avant de régler les niveaux de puissance.</translation>
    </message>
    <message>
        <source>Watt</source>
        <translation>watt</translation>
    </message>
    <message>
        <source>Watts</source>
        <translation>watts</translation>
    </message>
    <message>
        <source>1. Connect the radio&apos;s antenna connector to a high power port of a test set up that can measure frequency.</source>
        <translation>1. Raccordez le connecteur d&apos;antenne de la radio à un port haute puissance d&apos;un équipement de test capable de mesurer la fréquence.</translation>
    </message>
    <message>
        <source>3. If the Fine TCXO Adjustment slider is outside the range 115 to 140, set it to 127.</source>
        <translation>3. Si le curseur « Réglage fin du TCXO » est en dehors de la plage 115 à 140, placez-le sur 127.</translation>
    </message>
    <message>
        <source>4. Adjust the Coarse TCXO Adjustment slider so that the frequency displayed is as  close as possible to the Target Frequency indicated on the form.</source>
        <translation>4. Réglez le curseur « Réglage grossier du TCXO » de sorte que la fréquence affichée soit aussi  proche que possible de la « Fréquence cible » indiquée dans la fenêtre.</translation>
    </message>
    <message>
        <source>5. Adjust the Fine TCXO Adjustment slider so that the frequency displayed is as close as possible to the Target Frequency indicated on the form.</source>
        <translation>5. Réglez le curseur « Réglage fin du TCXO » de sorte que la fréquence affichée soit aussi proche que possible de la « Fréquence cible » indiquée dans la fenêtre.</translation>
    </message>
    <message>
        <source>Coarse TCXO Adjustment</source>
        <translation>Réglage grossier du TCXO</translation>
    </message>
    <message>
        <source>Fine TCXO Adjustment</source>
        <translation>Réglage fin du TCXO</translation>
    </message>
    <message>
        <source>Target Frequency</source>
        <translation>Fréquence cible</translation>
    </message>
    <message>
        <source>NOTE: Ensure that the TCXO Calibration has been completed before doing this test.</source>
        <translation>REMARQUE : assurez-vous que l&apos;étalonnage du TCXO a été effectué avant ce test.</translation>
    </message>
    <message>
        <source>3. Note the frequency displayed. It should be close to 162.000000 MHz.</source>
        <translation>3. Notez la fréquence affichée. Elle doit être proche de 162,000000 MHz.</translation>
    </message>
    <message>
        <source>4. Adjust the Frequency Offset Adjustment slider so that the frequency displayed is as  close as possible to the Target Frequency (162.002500 MHz).</source>
        <translation>4. Réglez le curseur « Réglage du décalage de fréquence » de sorte que la fréquence affichée soit aussi  proche que possible de la fréquence cible (162,002500 MHz).</translation>
    </message>
    <message>
        <source>5. Select OK to exit and accept the calibrated information, or Cancel to exit without saving the calibrated information.</source>
        <translation>5. Sélectionnez OK pour quitter en acceptant les données d&apos;étalonnage, ou Annuler pour quitter sans enregistrer les données d&apos;étalonnage.</translation>
    </message>
    <message>
        <source>Frequency Offset Adjustment</source>
        <translation>Réglage du décalage de fréquence</translation>
    </message>
    <message>
        <source>The radio&apos;s firmware does not support this test (Incorrect calibration database version).</source>
        <translation>Le micrologiciel de la radio ne prend pas en charge ce test (version de base de données d&apos;étalonnage incorrecte).</translation>
    </message>
    <message>
        <source>The radio&apos;s hardware does not support this test (Incorrect radio band type).</source>
        <translation>Le matériel de la radio ne prend pas en charge ce test (type de bande de la radio incorrect).</translation>
    </message>
    <message>
        <source>Test &amp;Bench</source>
        <translation>&amp;Banc de test</translation>
    </message>
    <message>
        <source>In Test Mode.</source>
        <translation>En mode test.</translation>
    </message>
    <message>
        <source>2. With a power supply connected to the DC service adaptor, adjust the voltage to give an output between 6 and 9 volts.</source>
        <translation>2. Avec une alimentation branchée sur l&apos;adaptateur de service CC, réglez la tension entre 6 et 9 volts.</translation>
    </message>
    <message>
        <source>3. Use the digital multimeter to accurately measure the voltage across the two points at the base of the DC service adaptor.</source>
        <translation>3. Mesurez précisément au multimètre numérique la tension entre les deux points à la base de l&apos;adaptateur de service CC.</translation>
    </message>
    <message>
        <source>Note: For the %0:s, measure the voltage on the supply pins on the main board.</source>
        <translation>Remarque : pour le %0:s, mesurez la tension sur les broches d&apos;alimentation de la carte principale.</translation>
    </message>
    <message>
        <source>4. Enter the voltage reading in the Measured Voltage box.</source>
        <translation>4. Saisissez la tension lue dans la zone Tension mesurée.</translation>
    </message>
    <message>
        <source>Digital Voltage Reading</source>
        <translation>Lecture numérique de la tension</translation>
    </message>
    <message>
        <source>Measure Voltage</source>
        <translation>Tension mesurée</translation>
    </message>
    <message>
        <source>Command Number</source>
        <translation>Numéro de commande</translation>
    </message>
    <message>
        <source>Command Description</source>
        <translation>Description de la commande</translation>
    </message>
    <message>
        <source>Sent String</source>
        <translation>Chaîne envoyée</translation>
    </message>
    <message>
        <source>Response String</source>
        <translation>Chaîne de réponse</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>Radio %0:s, band %1:s, hardware %2:s, firmware %3:s</source>
        <translation>Radio %0:s, bande %1:s, matériel %2:s, micrologiciel %3:s</translation>
    </message>
    <message>
        <source>The Command is invalid.</source>
        <translation>La commande n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Send command %0:s anyway?</source>
        <translation>Envoyer quand même la commande %0:s ?</translation>
    </message>
    <message>
        <source>Waiting for response</source>
        <translation>En attente de réponse</translation>
    </message>
    <message>
        <source>The history could not be saved to %0:s: %1:s</source>
        <translation>Impossible d&apos;enregistrer l&apos;historique dans %0:s : %1:s</translation>
    </message>
    <message>
        <source>Save History</source>
        <translation>Enregistrer l&apos;historique</translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation>Fichiers texte</translation>
    </message>
    <message>
        <source>This command stops the radio&apos;s processor clock: the radio no longer answers and must be switched off and on again.</source>
        <translation>Cette commande arrête l&apos;horloge du processeur de la radio : la radio ne répond plus et doit être éteinte puis rallumée.</translation>
    </message>
    <message>
        <source>This command erases the last error recorded in the radio&apos;s error log; it cannot be read afterwards.</source>
        <translation>Cette commande efface la dernière erreur enregistrée dans le journal des erreurs de la radio ; elle ne pourra plus être lue ensuite.</translation>
    </message>
    <message>
        <source>Synth Frequency</source>
        <translation>Fréquence du synthétiseur</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>A valid channel is between %0:s and %1:s.</source>
        <translation>Un canal valide est compris entre %0:s et %1:s.</translation>
    </message>
    <message>
        <source>Prescaler</source>
        <translation>Prédiviseur</translation>
    </message>
    <message>
        <source>A valid prescaler is between %0:s and %1:s.</source>
        <translation>Un prédiviseur valide est compris entre %0:s et %1:s.</translation>
    </message>
    <message>
        <source>Display test</source>
        <translation>Test de l&apos;afficheur</translation>
    </message>
    <message>
        <source>A valid display test value is between %0:s and %1:s.</source>
        <translation>Une valeur de test de l&apos;afficheur valide est comprise entre %0:s et %1:s.</translation>
    </message>
    <message>
        <source>Synth reference divider</source>
        <translation>Diviseur de référence du synthétiseur</translation>
    </message>
    <message>
        <source>A valid value is between %0:s and %1:s.</source>
        <translation>Une valeur valide est comprise entre %0:s et %1:s.</translation>
    </message>
    <message>
        <source>volts</source>
        <translation>volts</translation>
    </message>
    <message>
        <source>Test Failed.</source>
        <translation>Échec du test.</translation>
    </message>
    <message>
        <source>No battery reading has come from the radio yet. Wait until the Digital Voltage Reading shows a number, then select OK again.</source>
        <translation>La radio n&apos;a encore transmis aucune lecture de batterie. Attendez que la lecture numérique de la tension affiche un nombre, puis choisissez de nouveau OK.</translation>
    </message>
    <message>
        <source>1. Connect the radio&apos;s antenna connector to a high power port of a test set up that can measure frequency modulation.</source>
        <translation>1. Connectez le connecteur d&apos;antenne de la radio à un port haute puissance d&apos;un banc de test capable de mesurer la modulation de fréquence.</translation>
    </message>
    <message>
        <source>2. Set audio filtering to &lt;50 Hz HPF and &gt;=15 kHz LPF. Turn off de-emphasis and set IF filtering to &gt;50 kHz.</source>
        <translation>2. Réglez le filtrage audio sur passe-haut &lt;50 Hz et passe-bas &gt;=15 kHz. Désactivez la désaccentuation et réglez le filtrage FI sur &gt;50 kHz.</translation>
    </message>
    <message>
        <source>3. Connect the audio signal output to the calibration test unit&apos;s Tx Audio  input and set the audio input switch to Mic Audio.</source>
        <translation>3. Connectez la sortie du signal audio à l&apos;entrée Tx Audio de l&apos;unité de test d&apos;étalonnage et mettez le commutateur d&apos;entrée audio sur Mic Audio.</translation>
    </message>
    <message>
        <source>4. Set the audio generator to give a 1 kHz sinusoidal signal.</source>
        <translation>4. Réglez le générateur audio sur un signal sinusoïdal de 1 kHz.</translation>
    </message>
    <message>
        <source>5. Observe the modulated waveform on an oscilloscope and adjust the amplitude of the audio signal to give a maximum response without clipping.</source>
        <translation>5. Observez la forme d&apos;onde modulée à l&apos;oscilloscope et ajustez l&apos;amplitude du signal audio pour obtenir une réponse maximale sans écrêtage.</translation>
    </message>
    <message>
        <source>6. Increase the audio level by 20 dB.</source>
        <translation>6. Augmentez le niveau audio de 20 dB.</translation>
    </message>
    <message>
        <source>7. Adjust the frequency of the audio generator from 300 Hz to 3 kHz to find the maximum deviation.</source>
        <translation>7. Faites varier la fréquence du générateur audio de 300 Hz à 3 kHz pour trouver la déviation maximale.</translation>
    </message>
    <message>
        <source>8. Adjust the Deviation Adjustment slider so that the deviation on the modulation  measuring input equals the Target Deviation indicated on the form.</source>
        <translation>8. Réglez le curseur Réglage de la déviation de façon que la déviation lue sur l&apos;entrée de mesure de modulation soit égale à la déviation cible indiquée sur le formulaire.</translation>
    </message>
    <message>
        <source>9. Repeat Step 8 for all Test Deviations listed on the form.</source>
        <translation>9. Répétez l&apos;étape 8 pour toutes les déviations de test indiquées sur le formulaire.</translation>
    </message>
    <message>
        <source>10. Select OK to exit and accept the calibrated information, or Cancel to  exit without saving the calibrated information.</source>
        <translation>10. Choisissez OK pour quitter et accepter les données d&apos;étalonnage, ou Annuler pour quitter sans les enregistrer.</translation>
    </message>
    <message>
        <source>Deviation Adjustment</source>
        <translation>Réglage de la déviation</translation>
    </message>
    <message>
        <source>Target Deviation</source>
        <translation>Déviation cible</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>1. Connect the radio&apos;s antenna connector high power port of a test set up that can measure frequency modulation.</source>
        <translation>1. Connectez le connecteur d&apos;antenne de la radio au port haute puissance d&apos;un banc de test capable de mesurer la modulation de fréquence.</translation>
    </message>
    <message>
        <source>2. Set audio filtering to &lt;20 Hz HPF and &gt;15 kHz LPF. Turn off de-emphasis and set IF filtering to &gt;50 kHz.</source>
        <translation>2. Réglez le filtrage audio sur passe-haut &lt;20 Hz et passe-bas &gt;15 kHz. Désactivez la désaccentuation et réglez le filtrage FI sur &gt;50 kHz.</translation>
    </message>
    <message>
        <source>3. Connect the audio signal output to the calibration test unit&apos;s Tx Audio  input and set the audio input switch to Mod Audio.</source>
        <translation>3. Connectez la sortie du signal audio à l&apos;entrée Tx Audio de l&apos;unité de test d&apos;étalonnage et mettez le commutateur d&apos;entrée audio sur Mod Audio.</translation>
    </message>
    <message>
        <source>4. Set the frequency of generated audio signal to 70 Hz and adjust the amplitude to give a deviation as close as possible to the Target Base Deviation indicated on the form.</source>
        <translation>4. Réglez la fréquence du signal audio généré sur 70 Hz et ajustez l&apos;amplitude pour obtenir une déviation aussi proche que possible de la déviation de base cible indiquée sur le formulaire.</translation>
    </message>
    <message>
        <source>5. Set the signal frequency to 7 kHz and adjust the VCO Modulation Adjustment slider to reset the deviation as close as possible to the Target Base Deviation indicated on the form.</source>
        <translation>5. Réglez la fréquence du signal sur 7 kHz et ajustez le curseur Réglage de modulation VCO pour ramener la déviation aussi près que possible de la déviation de base cible indiquée sur le formulaire.</translation>
    </message>
    <message>
        <source>6. Recheck the deviation at 70 Hz, and repeat Steps 4 and 5 until the deviation at both 70 Hz and 7 kHz is as close to the Target Base Deviation indicated on the form as possible.</source>
        <translation>6. Revérifiez la déviation à 70 Hz et répétez les étapes 4 et 5 jusqu&apos;à ce que la déviation à 70 Hz et à 7 kHz soit aussi proche que possible de la déviation de base cible indiquée sur le formulaire.</translation>
    </message>
    <message>
        <source>7. Set the audio signal to 7 kHz.</source>
        <translation>7. Réglez le signal audio sur 7 kHz.</translation>
    </message>
    <message>
        <source>8. In each box under Measured Deviations, record the signal deviation by first clicking in the box and then recording the value shown on the modulation measuring input.</source>
        <translation>8. Dans chaque zone sous Déviations mesurées, notez la déviation du signal en cliquant d&apos;abord dans la zone puis en saisissant la valeur affichée sur l&apos;entrée de mesure de modulation.</translation>
    </message>
    <message>
        <source>9. Select OK to exit and accept the calibrated information, or Cancel to  exit without saving the calibrated information.</source>
        <translation>9. Choisissez OK pour quitter et accepter les données d&apos;étalonnage, ou Annuler pour quitter sans les enregistrer.</translation>
    </message>
    <message>
        <source>VCO Modulation Adjustment</source>
        <translation>Réglage de modulation VCO</translation>
    </message>
    <message>
        <source>Measured Deviations</source>
        <translation>Déviations mesurées</translation>
    </message>
    <message>
        <source>at</source>
        <translation>à</translation>
    </message>
    <message>
        <source>RSSI Thresholds</source>
        <translation>Seuils RSSI</translation>
    </message>
    <message>
        <source>1. Ensure the external PTT on the calibration test unit is set to Rx.</source>
        <translation>1. Vérifiez que le PTT externe de l&apos;unité de test d&apos;étalonnage est sur Rx.</translation>
    </message>
    <message>
        <source>3. Set the RF signal to the Test Frequency and Test Deviation indicated on the form, modulate a 1 kHz signal.</source>
        <translation>3. Réglez le signal RF sur la fréquence et la déviation de test indiquées sur le formulaire, modulé par un signal de 1 kHz.</translation>
    </message>
    <message>
        <source>4. Set the RF signal power to %0:s dBm and select the Calibrate L0 button.</source>
        <translation>4. Réglez la puissance du signal RF sur %0:s dBm et choisissez le bouton Étalonner L0.</translation>
    </message>
    <message>
        <source>5. Set the RF signal power to %0:s dBm and select the Calibrate L2 button.</source>
        <translation>5. Réglez la puissance du signal RF sur %0:s dBm et choisissez le bouton Étalonner L2.</translation>
    </message>
    <message>
        <source>RF Power In for L0</source>
        <translation>Puissance RF d&apos;entrée pour L0</translation>
    </message>
    <message>
        <source>%0:s dBm</source>
        <translation>%0:s dBm</translation>
    </message>
    <message>
        <source>L0 RSSI</source>
        <translation>RSSI L0</translation>
    </message>
    <message>
        <source>Calibrate L0</source>
        <translation>Étalonner L0</translation>
    </message>
    <message>
        <source>RF Power In for L2</source>
        <translation>Puissance RF d&apos;entrée pour L2</translation>
    </message>
    <message>
        <source>L2 RSSI</source>
        <translation>RSSI L2</translation>
    </message>
    <message>
        <source>Calibrate L2</source>
        <translation>Étalonner L2</translation>
    </message>
    <message>
        <source>2. Connect the SINAD metering input to the calibration test unit&apos;s SINAD  output.</source>
        <translation>2. Connectez l&apos;entrée de mesure SINAD à la sortie SINAD de l&apos;unité de test d&apos;étalonnage.</translation>
    </message>
    <message>
        <source>3. Set the calibration test unit&apos;s dummy load switch to Load.</source>
        <translation>3. Mettez le commutateur de charge fictive de l&apos;unité de test d&apos;étalonnage sur Load.</translation>
    </message>
    <message>
        <source>4. Connect the radio&apos;s antenna connector to the RF signal output.</source>
        <translation>4. Connectez le connecteur d&apos;antenne de la radio à la sortie du signal RF.</translation>
    </message>
    <message>
        <source>5. Set the RF signal to the Test Frequency indicated on the form.</source>
        <translation>5. Réglez le signal RF sur la fréquence de test indiquée sur le formulaire.</translation>
    </message>
    <message>
        <source>6. Set the RF signal to the Test Deviation indicated on the form and modulate a 1 kHz signal.</source>
        <translation>6. Réglez le signal RF sur la déviation de test indiquée sur le formulaire, modulé par un signal de 1 kHz.</translation>
    </message>
    <message>
        <source>7. For the opening level, adjust the signal power so that the SINAD reads 12 dB.</source>
        <translation>7. Pour le niveau d&apos;ouverture, réglez la puissance du signal de façon que le SINAD indique 12 dB.</translation>
    </message>
    <message>
        <source>Note: Steps 8 and 10 can automatically be carried out by pressing the appropriate &apos;AutoAdjust&apos; button; however, you must still adjust the signal power for the appropriate SINAD.</source>
        <translation>Remarque : les étapes 8 et 10 peuvent être effectuées automatiquement avec le bouton « Réglage auto » correspondant ; vous devez cependant toujours régler la puissance du signal pour obtenir le SINAD voulu.</translation>
    </message>
    <message>
        <source>8. Adjust the Mute Open Adjustment slider until a single increment causes Mute Status to change from Closed to Open. If this changes over an  increment greater than one, adjust the Mute Open Adjustment slider until Mute Status reads Closed and repeat this step.</source>
        <translation>8. Réglez le curseur Réglage d&apos;ouverture du silencieux jusqu&apos;à ce qu&apos;un seul pas fasse passer l&apos;état du silencieux de Fermé à Ouvert. Si le changement demande plus d&apos;un pas, réglez le curseur Réglage d&apos;ouverture du silencieux jusqu&apos;à ce que l&apos;état du silencieux indique Fermé et répétez cette étape.</translation>
    </message>
    <message>
        <source>9. For the closing level, decrease the RF signal power by the value indicated on the form.</source>
        <translation>9. Pour le niveau de fermeture, diminuez la puissance du signal RF de la valeur indiquée sur le formulaire.</translation>
    </message>
    <message>
        <source>10. Adjust the Mute Close Adjustment slider until a single increment causes Mute  Status to change from Open to Closed. If this changes over an  increment greater than one, adjust the Mute Closed Adjustment slider until Mute  Status reads Open and repeat this step.</source>
        <translation>10. Réglez le curseur Réglage de fermeture du silencieux jusqu&apos;à ce qu&apos;un seul pas fasse passer l&apos;état du silencieux d&apos;Ouvert à Fermé. Si le changement demande plus d&apos;un pas, réglez le curseur Réglage de fermeture du silencieux jusqu&apos;à ce que l&apos;état du silencieux indique Ouvert et répétez cette étape.</translation>
    </message>
    <message>
        <source>11. Repeat steps 5 to 10 for all Test Deviations indicated on the form.</source>
        <translation>11. Répétez les étapes 5 à 10 pour toutes les déviations de test indiquées sur le formulaire.</translation>
    </message>
    <message>
        <source>12. Select OK to exit and accept the calibrated information, or Cancel to  exit without saving the calibrated information.</source>
        <translation>12. Choisissez OK pour quitter et accepter les données d&apos;étalonnage, ou Annuler pour quitter sans les enregistrer.</translation>
    </message>
    <message>
        <source>16 ohms</source>
        <translation>16 ohms</translation>
    </message>
    <message>
        <source>Test Load</source>
        <translation>Charge de test</translation>
    </message>
    <message>
        <source>Mute Status</source>
        <translation>État du silencieux</translation>
    </message>
    <message>
        <source>Mute Open Adjustment</source>
        <translation>Réglage d&apos;ouverture du silencieux</translation>
    </message>
    <message>
        <source>Mute Close Adjustment</source>
        <translation>Réglage de fermeture du silencieux</translation>
    </message>
    <message>
        <source>Auto Adjust</source>
        <translation>Réglage auto</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Fermé</translation>
    </message>
    <message>
        <source>Error in ReturnMuteStatus</source>
        <translation>Erreur dans ReturnMuteStatus</translation>
    </message>
    <message>
        <source>The Closing level is set excessively below the Opening level, Please re-adjust.</source>
        <translation>Le niveau de fermeture est réglé beaucoup trop bas par rapport au niveau d&apos;ouverture, veuillez le réajuster.</translation>
    </message>
    <message>
        <source>Attempting the Autoset squelch. Please wait.....</source>
        <translation>Réglage automatique du silencieux en cours. Veuillez patienter.....</translation>
    </message>
    <message>
        <source>Pass %0:s of %1:s</source>
        <translation>Passe %0:s sur %1:s</translation>
    </message>
    <message>
        <source>Autoset squelch successful.</source>
        <translation>Réglage automatique du silencieux réussi.</translation>
    </message>
    <message>
        <source>Autoset squelch failed.</source>
        <translation>Le réglage automatique du silencieux a échoué.</translation>
    </message>
    <message>
        <source>Maximum Volume Threshold</source>
        <translation>Seuil de volume maximal</translation>
    </message>
    <message>
        <source>1. Connect the oscilloscope across the calibration test unit&apos;s SINAD output.</source>
        <translation>1. Connectez l&apos;oscilloscope aux bornes de la sortie SINAD de l&apos;unité de test d&apos;étalonnage.</translation>
    </message>
    <message>
        <source>2. On the calibration test unit, ensure the external PTT is set to Rx, the audio output switch is set to load. and the dummy load switch is set to  the Test Load specified on the form.</source>
        <translation>2. Sur l&apos;unité de test d&apos;étalonnage, vérifiez que le PTT externe est sur Rx, que le commutateur de sortie audio est sur charge et que le commutateur de charge fictive est sur la charge de test indiquée sur le formulaire.</translation>
    </message>
    <message>
        <source>3. Connect the radio&apos;s antenna connector to the RF signal output.</source>
        <translation>3. Connectez le connecteur d&apos;antenne de la radio à la sortie du signal RF.</translation>
    </message>
    <message>
        <source>4. Set the RF signal to the Test Frequency and Test Deviation indicated on the form at a power of -47 dBm, and modulate a 1 kHz signal.</source>
        <translation>4. Réglez le signal RF sur la fréquence et la déviation de test indiquées sur le formulaire, à une puissance de -47 dBm, modulé par un signal de 1 kHz.</translation>
    </message>
    <message>
        <source>5. Ensure that the radio&apos;s volume control is set to its maximum position.</source>
        <translation>5. Vérifiez que la commande de volume de la radio est au maximum.</translation>
    </message>
    <message>
        <source>6. Change the Volume Adjustment slider to the Target Amplitude indicated on the form.</source>
        <translation>6. Réglez le curseur Réglage du volume jusqu&apos;à l&apos;amplitude cible indiquée sur le formulaire.</translation>
    </message>
    <message>
        <source>7. Select OK to exit and accept the calibrated information, or Cancel to exit without saving the calibrated information.</source>
        <translation>7. Choisissez OK pour quitter et accepter les données d&apos;étalonnage, ou Annuler pour quitter sans les enregistrer.</translation>
    </message>
    <message>
        <source>Volume Adjustment</source>
        <translation>Réglage du volume</translation>
    </message>
    <message>
        <source>Target Amplitude</source>
        <translation>Amplitude cible</translation>
    </message>
    <message>
        <source>8 Vpp</source>
        <translation>8 Vcc</translation>
    </message>
    <message>
        <source>Setting up Calibration Test  - Please wait.</source>
        <translation>Préparation du test d&apos;étalonnage  - Veuillez patienter.</translation>
    </message>
    <message>
        <source>In Test Mode</source>
        <translation>En mode test</translation>
    </message>
    <message>
        <source>Set value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Force DTMF</source>
        <translation>Forcer le DTMF</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>CTCSS</source>
        <translation>CTCSS</translation>
    </message>
    <message>
        <source>% (10...25)</source>
        <translation>% (10...25)</translation>
    </message>
    <message>
        <source>DCS</source>
        <translation>DCS</translation>
    </message>
    <message>
        <source>Selcall</source>
        <translation>Selcall</translation>
    </message>
    <message>
        <source>% (50...70)</source>
        <translation>% (50...70)</translation>
    </message>
    <message>
        <source>DTMF</source>
        <translation>DTMF</translation>
    </message>
    <message>
        <source>FFSK</source>
        <translation>FFSK</translation>
    </message>
    <message>
        <source>% (45...75)</source>
        <translation>% (45...75)</translation>
    </message>
    <message>
        <source>G-Star</source>
        <translation>G-Star</translation>
    </message>
    <message>
        <source>1. Enter the required signalling deviations.</source>
        <translation>1. Saisissez les excursions de signalisation requises.</translation>
    </message>
    <message>
        <source>2. Select OK to exit and accept the calibrated information, or Cancel to  exit without saving the calibrated information.</source>
        <translation>2. Sélectionnez OK pour quitter en acceptant les données d&apos;étalonnage, ou Annuler pour quitter sans enregistrer les données d&apos;étalonnage.</translation>
    </message>
    <message>
        <source>Note: This window contains advanced settings. These should only be altered under special circumstances.</source>
        <translation>Remarque : cette fenêtre contient des paramètres avancés. Ils ne doivent être modifiés que dans des circonstances particulières.</translation>
    </message>
    <message>
        <source>DSP Signalling Deviations</source>
        <translation>Excursions de signalisation DSP</translation>
    </message>
    <message>
        <source>(10...255)</source>
        <translation>(10...255)</translation>
    </message>
    <message>
        <source>Band Information</source>
        <translation>Informations de bande</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Frequency 0</source>
        <translation>Fréquence 0</translation>
    </message>
    <message>
        <source>Frequency 1</source>
        <translation>Fréquence 1</translation>
    </message>
    <message>
        <source>Frequency 2</source>
        <translation>Fréquence 2</translation>
    </message>
    <message>
        <source>Frequency 3</source>
        <translation>Fréquence 3</translation>
    </message>
    <message>
        <source>Frequency 4</source>
        <translation>Fréquence 4</translation>
    </message>
    <message>
        <source>Rx Test Frequencies</source>
        <translation>Fréquences de test Rx</translation>
    </message>
    <message>
        <source>Tx Test Frequencies</source>
        <translation>Fréquences de test Tx</translation>
    </message>
    <message>
        <source>RF Power Reduction (Modulation / Hardware)</source>
        <translation>Réduction de puissance RF (modulation / matériel)</translation>
    </message>
    <message>
        <source>Narrow / Narrow</source>
        <translation>Étroite / Étroit</translation>
    </message>
    <message>
        <source>Medium / Narrow</source>
        <translation>Moyenne / Étroit</translation>
    </message>
    <message>
        <source>Wide / Narrow</source>
        <translation>Large / Étroit</translation>
    </message>
    <message>
        <source>Medium / Wide</source>
        <translation>Moyenne / Large</translation>
    </message>
    <message>
        <source>Wide / Wide</source>
        <translation>Large / Large</translation>
    </message>
    <message>
        <source>IF Offset</source>
        <translation>Décalage FI</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>PA Bias Current and Power Ratios</source>
        <translation>Courant de polarisation du PA et rapports de puissance</translation>
    </message>
    <message>
        <source>High Power Value</source>
        <translation>Valeur de puissance haute</translation>
    </message>
    <message>
        <source>Mid Power Ratio</source>
        <translation>Rapport de puissance moyenne</translation>
    </message>
    <message>
        <source>Low Power Ratio</source>
        <translation>Rapport de puissance basse</translation>
    </message>
    <message>
        <source>Max Open</source>
        <translation>Ouverture max.</translation>
    </message>
    <message>
        <source>Min Open New</source>
        <translation>Ouverture min. nouvelle</translation>
    </message>
    <message>
        <source>Min Open Old</source>
        <translation>Ouverture min. ancienne</translation>
    </message>
    <message>
        <source>Max Close</source>
        <translation>Fermeture max.</translation>
    </message>
    <message>
        <source>Min Close New</source>
        <translation>Fermeture min. nouvelle</translation>
    </message>
    <message>
        <source>Min Close Old</source>
        <translation>Fermeture min. ancienne</translation>
    </message>
    <message>
        <source>Modulation / Hardware</source>
        <translation>Modulation / matériel</translation>
    </message>
    <message>
        <source>Reset to Original Settings</source>
        <translation>Rétablir les réglages d&apos;origine</translation>
    </message>
    <message>
        <source>This action will cause all changes to be lost. Continue?</source>
        <translation>Cette action fera perdre toutes les modifications. Continuer ?</translation>
    </message>
    <message>
        <source>The file %0:s could not be renamed.</source>
        <translation>Le fichier %0:s n&apos;a pas pu être renommé.</translation>
    </message>
    <message>
        <source>The serial port %0:s does not exist.</source>
        <translation>Le port série %0:s n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Permission denied on the serial port %0:s: add your user to the &apos;dialout&apos; group.</source>
        <translation>Accès refusé au port série %0:s : ajoutez votre utilisateur au groupe « dialout ».</translation>
    </message>
    <message>
        <source>The serial port %0:s is in use by another program.</source>
        <translation>Le port série %0:s est utilisé par un autre programme.</translation>
    </message>
    <message>
        <source>The serial port %0:s cannot be opened: %1:s</source>
        <translation>Le port série %0:s ne peut pas être ouvert : %1:s</translation>
    </message>
    <message>
        <source>RSSI readings</source>
        <translation>Mesures RSSI</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Crête</translation>
    </message>
    <message>
        <source>The working database %0:s cannot be opened: %1:s</source>
        <translation>La base de données de travail %0:s ne peut pas être ouverte : %1:s</translation>
    </message>
    <message>
        <source>Start again from the database shipped with the program? The calibration fields of the working database are not kept, but its file is.</source>
        <translation>Repartir de la base de données fournie avec le programme ? Les champs d&apos;étalonnage de la base de travail ne sont pas conservés, mais son fichier l&apos;est.</translation>
    </message>
    <message>
        <source>The database that could not be opened is kept as %0:s.</source>
        <translation>La base de données qui n&apos;a pas pu être ouverte est conservée sous %0:s.</translation>
    </message>
    <message>
        <source>The calibration item&apos;s checksum does not match its contents.</source>
        <translation>La somme de contrôle de l&apos;élément d&apos;étalonnage ne correspond pas à son contenu.</translation>
    </message>
    <message>
        <source>Load it anyway?</source>
        <translation>Le charger quand même ?</translation>
    </message>
    <message>
        <source>The line --- that ends its header is missing.</source>
        <translation>La ligne --- qui termine son en-tête est absente.</translation>
    </message>
    <message>
        <source>%0:s is not a calibration file.</source>
        <translation>%0:s n&apos;est pas un fichier d&apos;étalonnage.</translation>
    </message>
    <message>
        <source>Line %0:s is not a record line.</source>
        <translation>La ligne %0:s n&apos;est pas une ligne d&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Line %0:s announces %1:s bytes; a line holds at most %2:s.</source>
        <translation>La ligne %0:s annonce %1:s octets ; une ligne en contient au plus %2:s.</translation>
    </message>
    <message>
        <source>Line %0:s does not hold the %1:s bytes it announces.</source>
        <translation>La ligne %0:s ne contient pas les %1:s octets qu&apos;elle annonce.</translation>
    </message>
    <message>
        <source>Line %0:s fails its check byte.</source>
        <translation>La ligne %0:s ne correspond pas à son octet de contrôle.</translation>
    </message>
    <message>
        <source>Line %0:s has sequence number %1:s where %2:s belongs.</source>
        <translation>La ligne %0:s porte le numéro de séquence %1:s au lieu de %2:s.</translation>
    </message>
    <message>
        <source>Item 0 appears more than once (line %0:s).</source>
        <translation>L&apos;élément 0 apparaît plus d&apos;une fois (ligne %0:s).</translation>
    </message>
    <message>
        <source>The calibration item appears more than once (line %0:s).</source>
        <translation>L&apos;élément d&apos;étalonnage apparaît plus d&apos;une fois (ligne %0:s).</translation>
    </message>
    <message>
        <source>The calibration item does not follow item 0.</source>
        <translation>L&apos;élément d&apos;étalonnage ne suit pas l&apos;élément 0.</translation>
    </message>
    <message>
        <source>Item 0 is missing.</source>
        <translation>L&apos;élément 0 est absent.</translation>
    </message>
    <message>
        <source>The calibration item is missing.</source>
        <translation>L&apos;élément d&apos;étalonnage est absent.</translation>
    </message>
    <message>
        <source>Item 0 holds %0:s bytes instead of 28 or 32.</source>
        <translation>L&apos;élément 0 contient %0:s octets au lieu de 28 ou 32.</translation>
    </message>
    <message>
        <source>Item 0 names calibration database version %0:s, which has no calibration item.</source>
        <translation>L&apos;élément 0 indique la version %0:s de la base de données d&apos;étalonnage, qui n&apos;a pas d&apos;élément d&apos;étalonnage.</translation>
    </message>
    <message>
        <source>The calibration item holds %0:s bytes instead of the %1:s of calibration database version %2:s.</source>
        <translation>L&apos;élément d&apos;étalonnage contient %0:s octets au lieu des %1:s de la version %2:s de la base de données d&apos;étalonnage.</translation>
    </message>
    <message>
        <source>This calibration is for calibration database version %0:s; the radio has version %1:s. The radio has not been programmed.</source>
        <translation>Cet étalonnage est destiné à la version %0:s de la base de données d&apos;étalonnage ; la radio a la version %1:s. La radio n&apos;a pas été programmée.</translation>
    </message>
    <message>
        <source>This calibration is for a band %0:s radio (%1:s); the radio is band %2:s (%3:s). The radio has not been programmed.</source>
        <translation>Cet étalonnage est destiné à une radio de la bande %0:s (%1:s) ; la radio est de la bande %2:s (%3:s). La radio n&apos;a pas été programmée.</translation>
    </message>
    <message>
        <source>This calibration was made for the radio %0:s; the radio on the port is %1:s. Program it with the other radio&apos;s calibration?</source>
        <translation>Cet étalonnage a été fait pour la radio %0:s ; la radio sur le port est la %1:s. La programmer avec l&apos;étalonnage de l&apos;autre radio ?</translation>
    </message>
    <message>
        <source>This calibration was made for the radio %0:s; the radio on the port is %1:s. The radio has not been programmed.</source>
        <translation>Cet étalonnage a été fait pour la radio %0:s ; la radio sur le port est la %1:s. La radio n&apos;a pas été programmée.</translation>
    </message>
    <message>
        <source>Programming the radio %0:s (started %1:s) did not finish: the radio may hold part of a calibration. Its calibration from before was not saved. Program it again with its own calibration.</source>
        <translation>La programmation de la radio %0:s (commencée le %1:s) n&apos;est pas allée à son terme : la radio contient peut-être une partie d&apos;un étalonnage. Son étalonnage précédent n&apos;a pas été enregistré. Programmez-la de nouveau avec son propre étalonnage.</translation>
    </message>
    <message>
        <source>Programming the radio %0:s (started %1:s) did not finish: the radio may hold part of a calibration. Its calibration from before is saved in %2:s. To put it back, open that file, then Radio &gt; Program.</source>
        <translation>La programmation de la radio %0:s (commencée le %1:s) n&apos;est pas allée à son terme : la radio contient peut-être une partie d&apos;un étalonnage. Son étalonnage précédent est enregistré dans %2:s. Pour le rétablir, ouvrez ce fichier, puis Radio &gt; Programmer.</translation>
    </message>
    <message>
        <source>Programming the radio %0:s (started %1:s) did not finish: the radio may hold part of a calibration. Its calibration from before is saved in %2:s. To put it back: kovcal program --port %3:s %2:s</source>
        <translation>La programmation de la radio %0:s (commencée le %1:s) n&apos;est pas allée à son terme : la radio contient peut-être une partie d&apos;un étalonnage. Son étalonnage précédent est enregistré dans %2:s. Pour le rétablir : kovcal program --port %3:s %2:s</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%0:s is too large to be read: it holds more than %1:s.</source>
        <translation>%0:s est trop volumineux pour être lu : il contient plus de %1:s.</translation>
    </message>
    <message>
        <source>%0:s cannot be read: %1:s</source>
        <translation>%0:s ne peut pas être lu : %1:s</translation>
    </message>
    <message>
        <source>%0:s is a folder, not a file.</source>
        <translation>%0:s est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>%0:s is not a regular file.</source>
        <translation>%0:s n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>%0:s: a list may name further lists at most %1:s deep.</source>
        <translation>%0:s : une liste peut en nommer d’autres sur %1:s niveaux au plus.</translation>
    </message>
    <message>
        <source>The working database %0:s is left as it is.</source>
        <translation>La base de données de travail %0:s est laissée telle quelle.</translation>
    </message>
    <message>
        <source>The database key set as %0:s (group [%1:s] of %2:s) is wrong: the calibration database shipped with the program does not open with it. Correct the setting, or remove it to use the program&apos;s own key.</source>
        <translation>La clé de base de données définie par %0:s (groupe [%1:s] de %2:s) est erronée : la base de données d’étalonnage fournie avec le programme ne s’ouvre pas avec elle. Corrigez ce réglage, ou supprimez-le pour utiliser la clé propre au programme.</translation>
    </message>
    <message>
        <source>the table %0:s has no column %1:s</source>
        <translation>la table %0:s n’a pas de colonne %1:s</translation>
    </message>
    <message>
        <source>the table %0:s has no columns %1:s</source>
        <translation>la table %0:s n’a pas les colonnes %1:s</translation>
    </message>
    <message>
        <source>the table %0:s is missing</source>
        <translation>la table %0:s manque</translation>
    </message>
    <message>
        <source>the tables %0:s are missing</source>
        <translation>les tables %0:s manquent</translation>
    </message>
    <message>
        <source>Decrease RF Signal Power By</source>
        <translation>Baisser la puissance du signal RF de</translation>
    </message>
    <message>
        <source>Autoset squelch found the threshold %0:s, outside the limits of %1:s to %2:s for this test deviation. The threshold stays at %3:s; check the RF signal power and try again.</source>
        <translation>Le réglage automatique du silencieux a trouvé le seuil %0:s, hors des limites de %1:s à %2:s pour cette excursion de test. Le seuil reste à %3:s ; vérifiez la puissance du signal RF et réessayez.</translation>
    </message>
    <message>
        <source>The calibration file %0:s does not exist.</source>
        <translation>Le fichier d&apos;étalonnage %0:s n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%0:s is a folder, not a calibration file.</source>
        <translation>%0:s est un dossier, pas un fichier d&apos;étalonnage.</translation>
    </message>
    <message>
        <source>The calibration file %0:s cannot be read: %1:s</source>
        <translation>Le fichier d&apos;étalonnage %0:s ne peut pas être lu : %1:s</translation>
    </message>
    <message>
        <source>The program starts on the default calibration.</source>
        <translation>Le programme démarre avec l&apos;étalonnage par défaut.</translation>
    </message>
    <message>
        <source>Reading a radio will erase existing data in this application. Continue?</source>
        <translation>La lecture d&apos;une radio effacera les données existantes de cette application. Continuer ?</translation>
    </message>
    <message>
        <source>Programming a radio will erase existing data in the radio. Continue?</source>
        <translation>La programmation d&apos;une radio effacera les données existantes de la radio. Continuer ?</translation>
    </message>
    <message>
        <source>Changing the application&apos;s language will cause the default data to be loaded. Continue?</source>
        <translation>Le changement de langue de l&apos;application entraînera le chargement des données par défaut. Continuer ?</translation>
    </message>
    <message>
        <source>Note: %0:s dBm is a standard RSSI level; your locality may require a different level.</source>
        <translation>Remarque : %0:s dBm est un niveau RSSI standard ; votre région peut exiger un niveau différent.</translation>
    </message>
    <message>
        <source>Stop Calibrate All</source>
        <translation>Arrêter l&apos;étalonnage complet</translation>
    </message>
    <message>
        <source>the radio&apos;s calibration database version %0:s has no room for it</source>
        <translation>la version %0:s de la base d&apos;étalonnage de la radio ne le prévoit pas</translation>
    </message>
    <message>
        <source>the radio&apos;s band %0:s does not support it</source>
        <translation>la bande %0:s de la radio ne le permet pas</translation>
    </message>
    <message>
        <source>Calibrate All: step %0:s of %1:s, %2:s</source>
        <translation>Étalonnage complet : étape %0:s sur %1:s, %2:s</translation>
    </message>
    <message>
        <source>Calibrate All stopped: the radio was not read, so nothing was calibrated.</source>
        <translation>Étalonnage complet arrêté : la radio n&apos;a pas été lue, rien n&apos;a donc été étalonné.</translation>
    </message>
    <message>
        <source>Calibrate All was stopped: %0:s of %1:s procedures calibrated.</source>
        <translation>Étalonnage complet arrêté : %0:s procédures étalonnées sur %1:s.</translation>
    </message>
    <message>
        <source>Calibrate All stopped: the radio stopped answering. %0:s of %1:s procedures calibrated.</source>
        <translation>Étalonnage complet arrêté : la radio ne répond plus. %0:s procédures étalonnées sur %1:s.</translation>
    </message>
    <message>
        <source>Calibrate All calibrated nothing: every procedure was cancelled.</source>
        <translation>L&apos;étalonnage complet n&apos;a rien étalonné : chaque procédure a été annulée.</translation>
    </message>
    <message>
        <source>Calibrate All calibrated nothing.</source>
        <translation>L&apos;étalonnage complet n&apos;a rien étalonné.</translation>
    </message>
    <message>
        <source>Calibrate All is finished: %0:s of %1:s procedures calibrated.</source>
        <translation>L&apos;étalonnage complet est terminé : %0:s procédures étalonnées sur %1:s.</translation>
    </message>
    <message>
        <source>%0:s: calibrated</source>
        <translation>%0:s : étalonné</translation>
    </message>
    <message>
        <source>%0:s: cancelled</source>
        <translation>%0:s : annulé</translation>
    </message>
    <message>
        <source>%0:s: not possible on this radio</source>
        <translation>%0:s : impossible sur cette radio</translation>
    </message>
    <message>
        <source>%0:s: failed</source>
        <translation>%0:s : échec</translation>
    </message>
    <message>
        <source>%0:s: skipped, %1:s</source>
        <translation>%0:s : sauté, %1:s</translation>
    </message>
    <message>
        <source>%0:s: not run</source>
        <translation>%0:s : non effectué</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Calibrate All: reading the radio</source>
        <translation>Étalonnage complet : lecture de la radio</translation>
    </message>
    <message>
        <source>Calibrate All: next, step %0:s of %1:s, %2:s</source>
        <translation>Étalonnage complet : ensuite, étape %0:s sur %1:s, %2:s</translation>
    </message>
    <message>
        <source>Serial traces: %0:s</source>
        <translation>Traces série : %0:s</translation>
    </message>
    <message>
        <source>%0:s is not a web address (http or https) and is not opened. Correct it in Preferences.</source>
        <translation>%0:s n&apos;est pas une adresse web (http ou https) et n&apos;est pas ouverte. Corrigez-la dans les Préférences.</translation>
    </message>
    <message>
        <source>The file %0:s is no longer there. It has been taken off the list of recent files.</source>
        <translation>Le fichier %0:s n&apos;existe plus. Il a été retiré de la liste des fichiers récents.</translation>
    </message>
    <message>
        <source>Calibrate All stops when this procedure window closes.</source>
        <translation>L&apos;étalonnage complet s&apos;arrêtera à la fermeture de cette fenêtre de procédure.</translation>
    </message>
    <message>
        <source>Peak - 3</source>
        <translation>Crête - 3</translation>
    </message>
    <message>
        <source>Enter the parameter of command %0:s.</source>
        <translation>Saisissez le paramètre de la commande %0:s.</translation>
    </message>
    <message>
        <source>The radio refused the test command %0:s: %1:s</source>
        <translation>La radio a refusé la commande de test %0:s : %1:s</translation>
    </message>
    <message>
        <source>The values in red lie outside the range this window accepts. Type a value in range before you select OK.</source>
        <translation>Les valeurs en rouge sont hors de la plage acceptée par cette fenêtre. Saisissez une valeur dans la plage avant de sélectionner OK.</translation>
    </message>
    <message>
        <source>%0:s % gives the DSP level %1:s, which does not fit the radio (0 to 65535). Check the conversion table.</source>
        <translation>%0:s % donne le niveau DSP %1:s, que la radio ne peut pas contenir (0 à 65535). Vérifiez la table de conversion.</translation>
    </message>
    <message>
        <source>The calibration loaded is not that of the radio on the port (serial number %0:s, %1:s). Read this radio first, so that the results go into its own calibration?</source>
        <translation>La calibration chargée n’est pas celle de la radio sur le port (numéro de série %0:s, %1:s). Lire d’abord cette radio, pour que les résultats aillent dans sa propre calibration ?</translation>
    </message>
    <message>
        <source>The results could not be stored.</source>
        <translation>Les résultats n’ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>The radio may still be transmitting.</source>
        <translation>La radio est peut-être encore en émission.</translation>
    </message>
    <message>
        <source>%0:s holds no value: the slider starts at %1:s.</source>
        <translation>%0:s n’a pas de valeur : le curseur commence à %1:s.</translation>
    </message>
    <message>
        <source>The stored %0:s of %1:s lies outside the slider&apos;s range (%2:s to %3:s): %4:s is shown and used.</source>
        <translation>La valeur enregistrée de %0:s, %1:s, est hors de la plage du curseur (%2:s à %3:s) : %4:s est affiché et utilisé.</translation>
    </message>
    <message>
        <source>OK stores the results only when every step is done. Still to do: %0:s.</source>
        <translation>OK n’enregistre les résultats que lorsque toutes les étapes sont faites. Reste à faire : %0:s.</translation>
    </message>
    <message>
        <source>The deviation measured at %0:s MHz gives a balance of %1:s, which the radio cannot hold (0 to 255). Check the reading.</source>
        <translation>La déviation mesurée à %0:s MHz donne un équilibrage de %1:s, que la radio ne peut pas contenir (0 à 255). Vérifiez la mesure.</translation>
    </message>
    <message>
        <source>The PA bias is 0, so the current has not risen. Raise the PA Bias Adjustment slider until the current has risen by %0:s, then select OK.</source>
        <translation>La polarisation du PA est à 0 : le courant n’a pas augmenté. Montez le curseur de réglage de la polarisation du PA jusqu’à ce que le courant ait augmenté de %0:s, puis sélectionnez OK.</translation>
    </message>
    <message>
        <source>no power (setting 0)</source>
        <translation>aucune puissance (réglage 0)</translation>
    </message>
    <message>
        <source>%0:s, setting %1:s</source>
        <translation>%0:s, réglage %1:s</translation>
    </message>
    <message>
        <source>The Frequency Offset Adjustment of %0:s gives an offset of %1:s, which the radio cannot hold (0 to 255). Pull the carrier up from the TCXO coarse setting %2:s to the target frequency.</source>
        <translation>Le réglage de décalage de fréquence %0:s donne un décalage de %1:s, que la radio ne peut pas contenir (0 à 255). Montez la porteuse depuis le réglage grossier du TCXO %2:s jusqu’à la fréquence cible.</translation>
    </message>
    <message>
        <source>The stored volume of %0:s lies outside this radio&apos;s volume pot (0 to %1:s): %2:s is shown and used.</source>
        <translation>Le volume enregistré de %0:s est hors de la plage du potentiomètre de volume de cette radio (0 à %1:s) : %2:s est affiché et utilisé.</translation>
    </message>
    <message>
        <source>This bench has no instrument that reads this: adjust the setting by hand.</source>
        <translation>Ce banc n&apos;a aucun instrument qui lit cette mesure : réglez la valeur à la main.</translation>
    </message>
    <message>
        <source>The target cannot be reached: at %0:s, the end of the setting&apos;s range, the instrument reads %1:s against a target of %2:s. Check the radio and the bench.</source>
        <translation>La cible ne peut pas être atteinte : à %0:s, la fin de la plage du réglage, l&apos;instrument lit %1:s pour une cible de %2:s. Vérifiez la radio et le banc.</translation>
    </message>
    <message>
        <source>The bench profile %0:s cannot be read.</source>
        <translation>Le profil de banc %0:s ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The bench profile %0:s has settings outside an instrument&apos;s group: %1:s</source>
        <translation>Le profil de banc %0:s contient des réglages hors du groupe d&apos;un instrument : %1:s</translation>
    </message>
    <message>
        <source>The bench profile %0:s names an unknown instrument [%1:s]; the instruments are %2:s.</source>
        <translation>Le profil de banc %0:s nomme un instrument inconnu [%1:s] ; les instruments sont %2:s.</translation>
    </message>
    <message>
        <source>The bench profile %0:s gives the %1:s a time-out that is not a number of milliseconds: %2:s</source>
        <translation>Le profil de banc %0:s donne pour l&apos;instrument « %1:s » un délai d&apos;attente qui n&apos;est pas un nombre de millisecondes : %2:s</translation>
    </message>
    <message>
        <source>The bench profile %0:s gives the %1:s a nominal voltage that is not a number of volts: %2:s</source>
        <translation>Le profil de banc %0:s donne pour l&apos;instrument « %1:s » une tension nominale qui n&apos;est pas un nombre de volts : %2:s</translation>
    </message>
    <message>
        <source>The bench profile %0:s has the setting %1:s, which the %2:s does not know (its commands are %3:s).</source>
        <translation>Le profil de banc %0:s contient le réglage %1:s, que l&apos;instrument « %2:s » ne connaît pas (ses commandes sont %3:s).</translation>
    </message>
    <message>
        <source>The bench profile %0:s has the setting %1:s, which the %2:s does not know.</source>
        <translation>Le profil de banc %0:s contient le réglage %1:s, que l&apos;instrument « %2:s » ne connaît pas.</translation>
    </message>
    <message>
        <source>The bench profile %0:s gives the %1:s no address.</source>
        <translation>Le profil de banc %0:s ne donne pas d&apos;adresse pour l&apos;instrument « %1:s ».</translation>
    </message>
    <message>
        <source>The bench profile %0:s: %1:s</source>
        <translation>Profil de banc %0:s : %1:s</translation>
    </message>
    <message>
        <source>The bench profile %0:s cannot be written.</source>
        <translation>Le profil de banc %0:s ne peut pas être enregistré.</translation>
    </message>
    <message>
        <source>power meter</source>
        <translation>wattmètre RF</translation>
    </message>
    <message>
        <source>frequency counter</source>
        <translation>fréquencemètre</translation>
    </message>
    <message>
        <source>DC supply</source>
        <translation>alimentation continue</translation>
    </message>
    <message>
        <source>signal generator</source>
        <translation>générateur de signaux</translation>
    </message>
    <message>
        <source>modulation analyser</source>
        <translation>analyseur de modulation</translation>
    </message>
    <message>
        <source>The address of the %0:s, &quot;%1:s&quot;, is not an instrument address (TCPIP::host::port::SOCKET, TCPIP::host::INSTR, ASRL/dev/ttyUSB0::INSTR or /dev/usbtmc0).</source>
        <translation>L&apos;adresse de l&apos;instrument « %0:s », &quot;%1:s&quot;, n&apos;est pas une adresse d&apos;instrument (TCPIP::hôte::port::SOCKET, TCPIP::hôte::INSTR, ASRL/dev/ttyUSB0::INSTR ou /dev/usbtmc0).</translation>
    </message>
    <message>
        <source>The %0:s at %1:s cannot be reached or refused the connection.</source>
        <translation>L&apos;instrument « %0:s » à l&apos;adresse %1:s est injoignable ou a refusé la connexion.</translation>
    </message>
    <message>
        <source>The %0:s at %1:s cannot be opened: %2:s</source>
        <translation>L&apos;instrument « %0:s » à l&apos;adresse %1:s ne peut pas être ouvert : %2:s</translation>
    </message>
    <message>
        <source>The %0:s at %1:s did not answer &quot;%2:s&quot; within %3:s ms.</source>
        <translation>L&apos;instrument « %0:s » à l&apos;adresse %1:s n&apos;a pas répondu à &quot;%2:s&quot; en %3:s ms.</translation>
    </message>
    <message>
        <source>The connection to the %0:s at %1:s was lost at &quot;%2:s&quot;.</source>
        <translation>La connexion à l&apos;instrument « %0:s » à l&apos;adresse %1:s a été perdue à &quot;%2:s&quot;.</translation>
    </message>
    <message>
        <source>The %0:s at %1:s reported an error after &quot;%2:s&quot;: %3:s</source>
        <translation>L&apos;instrument « %0:s » à l&apos;adresse %1:s a signalé une erreur après &quot;%2:s&quot; : %3:s</translation>
    </message>
    <message>
        <source>The %0:s at %1:s reads over range for &quot;%2:s&quot;.</source>
        <translation>L&apos;instrument « %0:s » à l&apos;adresse %1:s indique un dépassement de gamme pour &quot;%2:s&quot;.</translation>
    </message>
    <message>
        <source>The %0:s at %1:s answered &quot;%2:s&quot; with &quot;%3:s&quot;, which is not what was asked for.</source>
        <translation>L&apos;instrument « %0:s » à l&apos;adresse %1:s a répondu à &quot;%2:s&quot; par &quot;%3:s&quot;, ce qui n&apos;est pas ce qui était demandé.</translation>
    </message>
</context>
</TS>
