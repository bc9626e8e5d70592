<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>KOV</name>
    <message>
        <source>Please enter a value between %0:s and %1:s</source>
        <translation>Introduzca un valor entre %0:s y %1:s</translation>
    </message>
    <message>
        <source>Number must be a muliple of: </source>
        <translation>El número debe ser múltiplo de: </translation>
    </message>
    <message>
        <source>This field contains an invalid character. Valid characters are %0:s</source>
        <translation>Este campo contiene un carácter no válido. Los caracteres válidos son %0:s</translation>
    </message>
    <message>
        <source>Communication port %0:s is already in use, please select another port.</source>
        <translation>El puerto de comunicaciones %0:s ya está en uso; seleccione otro puerto.</translation>
    </message>
    <message>
        <source>A communication port has been selected that does not exist on the PC, please select another port.</source>
        <translation>El puerto de comunicaciones seleccionado no existe en el PC; seleccione otro puerto.</translation>
    </message>
    <message>
        <source>You do not have permission to use communication port %0:s. Add your user to the &apos;dialout&apos; group (sudo usermod -aG dialout $USER), then log out and in again.</source>
        <translation>No tiene permiso para usar el puerto de comunicaciones %0:s. Añada su usuario al grupo &apos;dialout&apos; (sudo usermod -aG dialout $USER) y, a continuación, cierre la sesión y vuelva a iniciarla.</translation>
    </message>
    <message>
        <source>Communication port : %0:s is not responding.</source>
        <translation>El puerto de comunicaciones %0:s no responde.</translation>
    </message>
    <message>
        <source>Check communication port and cable connections.</source>
        <translation>Compruebe el puerto de comunicaciones y las conexiones de los cables.</translation>
    </message>
    <message>
        <source>Communication error.</source>
        <translation>Error de comunicación.</translation>
    </message>
    <message>
        <source>Radio reported error</source>
        <translation>La radio ha notificado un error</translation>
    </message>
    <message>
        <source>Please check connections.</source>
        <translation>Compruebe las conexiones.</translation>
    </message>
    <message>
        <source>The hardware version is invalid. It will be set to 0000</source>
        <translation>La versión de hardware no es válida. Se establecerá en 0000</translation>
    </message>
    <message>
        <source>Note: To calibrate an &apos;A 66-88 MHz&apos; band radio you must use the KOVA-SV-A07 calibration lead.</source>
        <translation>Nota: para calibrar una radio de la banda &apos;A 66-88 MHz&apos; debe utilizar el cable de calibración KOVA-SV-A07.</translation>
    </message>
    <message>
        <source>Simulated radio</source>
        <translation>Radio simulada</translation>
    </message>
    <message>
        <source>Port %0:s</source>
        <translation>Puerto %0:s</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>&amp;Radio</translation>
    </message>
    <message>
        <source>&amp;Identify Radio</source>
        <translation>&amp;Identificar radio</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Ancha</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Estrecha</translation>
    </message>
    <message>
        <source>Setting up Calibration Test  - Please wait</source>
        <translation>Preparando la prueba de calibración  - Espere, por favor</translation>
    </message>
    <message>
        <source>The Application is already running.</source>
        <translation>La aplicación ya se está ejecutando.</translation>
    </message>
    <message>
        <source>Could not open Database, please reinstall Application.</source>
        <translation>No se ha podido abrir la base de datos; vuelva a instalar la aplicación.</translation>
    </message>
    <message>
        <source>The simulated radio could not be started: %0:s</source>
        <translation>No se ha podido iniciar la radio simulada: %0:s</translation>
    </message>
    <message>
        <source>Conventional</source>
        <translation>Convencional</translation>
    </message>
    <message>
        <source>Trunked</source>
        <translation>Troncalizado</translation>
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
        <translation>Desconocida</translation>
    </message>
    <message>
        <source>Channel select</source>
        <translation>Selección de canal</translation>
    </message>
    <message>
        <source>Set modem to send zeros</source>
        <translation>Configurar el módem para enviar ceros</translation>
    </message>
    <message>
        <source>Set modem to send ones</source>
        <translation>Configurar el módem para enviar unos</translation>
    </message>
    <message>
        <source>Set modem to send preamble</source>
        <translation>Configurar el módem para enviar el preámbulo</translation>
    </message>
    <message>
        <source>Disable modem signalling</source>
        <translation>Desactivar la señalización del módem</translation>
    </message>
    <message>
        <source>Read modem receive string (continuous)</source>
        <translation>Leer la cadena recibida por el módem (continuo)</translation>
    </message>
    <message>
        <source>Disable all signalling</source>
        <translation>Desactivar toda la señalización</translation>
    </message>
    <message>
        <source>Enable sub-audible signalling</source>
        <translation>Activar la señalización subaudible</translation>
    </message>
    <message>
        <source>Read sub-audible signalling decode status</source>
        <translation>Leer el estado de decodificación de la señalización subaudible</translation>
    </message>
    <message>
        <source>Force receiver audio muted</source>
        <translation>Forzar el silenciamiento del audio del receptor</translation>
    </message>
    <message>
        <source>Force receiver audio unmuted</source>
        <translation>Forzar la reactivación del audio del receptor</translation>
    </message>
    <message>
        <source>Mute DSP input</source>
        <translation>Silenciar la entrada del DSP</translation>
    </message>
    <message>
        <source>Unmute DSP input</source>
        <translation>Reactivar la entrada del DSP</translation>
    </message>
    <message>
        <source>Let squelch control receiver audio</source>
        <translation>Dejar que el silenciador (squelch) controle el audio del receptor</translation>
    </message>
    <message>
        <source>Read RX_BUSY status</source>
        <translation>Leer el estado de RX_BUSY</translation>
    </message>
    <message>
        <source>Relax Rx mute control</source>
        <translation>Relajar el control de silenciamiento en recepción</translation>
    </message>
    <message>
        <source>Inhibit PA (transmit mode)</source>
        <translation>Inhibir el PA (modo de transmisión)</translation>
    </message>
    <message>
        <source>Enable PA (transmit mode)</source>
        <translation>Habilitar el PA (modo de transmisión)</translation>
    </message>
    <message>
        <source>Set radio to receive</source>
        <translation>Poner la radio en recepción</translation>
    </message>
    <message>
        <source>Set radio to transmit</source>
        <translation>Poner la radio en transmisión</translation>
    </message>
    <message>
        <source>Set transmit to low power</source>
        <translation>Ajustar la transmisión a potencia baja</translation>
    </message>
    <message>
        <source>Set transmit to mid power</source>
        <translation>Ajustar la transmisión a potencia media</translation>
    </message>
    <message>
        <source>Set transmit to high power</source>
        <translation>Ajustar la transmisión a potencia alta</translation>
    </message>
    <message>
        <source>Set transmit to max power</source>
        <translation>Ajustar la transmisión a potencia máxima</translation>
    </message>
    <message>
        <source>Set transmit to no power</source>
        <translation>Ajustar la transmisión a potencia nula</translation>
    </message>
    <message>
        <source>Activate economy mode</source>
        <translation>Activar el modo de ahorro</translation>
    </message>
    <message>
        <source>Deactivate economy mode</source>
        <translation>Desactivar el modo de ahorro</translation>
    </message>
    <message>
        <source>Read battery level</source>
        <translation>Leer el nivel de la batería</translation>
    </message>
    <message>
        <source>Read temperature level</source>
        <translation>Leer el nivel de temperatura</translation>
    </message>
    <message>
        <source>Set keypad test on</source>
        <translation>Activar la prueba del teclado</translation>
    </message>
    <message>
        <source>Set keypad test off</source>
        <translation>Desactivar la prueba del teclado</translation>
    </message>
    <message>
        <source>Set display test on</source>
        <translation>Activar la prueba de la pantalla</translation>
    </message>
    <message>
        <source>Set display test off</source>
        <translation>Desactivar la prueba de la pantalla</translation>
    </message>
    <message>
        <source>Read averaged RSSI level</source>
        <translation>Leer el nivel RSSI promediado</translation>
    </message>
    <message>
        <source>Read L1 threshold</source>
        <translation>Leer el umbral L1</translation>
    </message>
    <message>
        <source>Read L2 threshold</source>
        <translation>Leer el umbral L2</translation>
    </message>
    <message>
        <source>Select normal micro clock</source>
        <translation>Seleccionar el reloj normal del microcontrolador</translation>
    </message>
    <message>
        <source>Select birdie micro clock</source>
        <translation>Seleccionar el reloj antiespurias del microcontrolador</translation>
    </message>
    <message>
        <source>Read synth lock status</source>
        <translation>Leer el estado de enganche del sintetizador</translation>
    </message>
    <message>
        <source>Disable internal speaker</source>
        <translation>Desactivar el altavoz interno</translation>
    </message>
    <message>
        <source>Enable internal speaker</source>
        <translation>Activar el altavoz interno</translation>
    </message>
    <message>
        <source>Stop MCU clock (!)</source>
        <translation>Detener el reloj del MCU (!)</translation>
    </message>
    <message>
        <source>Select wide band</source>
        <translation>Seleccionar banda ancha</translation>
    </message>
    <message>
        <source>Select medium band</source>
        <translation>Seleccionar banda media</translation>
    </message>
    <message>
        <source>Select narrow band</source>
        <translation>Seleccionar banda estrecha</translation>
    </message>
    <message>
        <source>Select city squelch</source>
        <translation>Seleccionar el silenciador (squelch) urbano</translation>
    </message>
    <message>
        <source>Select country squelch</source>
        <translation>Seleccionar el silenciador (squelch) rural</translation>
    </message>
    <message>
        <source>Read radio serial number</source>
        <translation>Leer el número de serie de la radio</translation>
    </message>
    <message>
        <source>Read DSP firmware version number</source>
        <translation>Leer el número de versión del firmware del DSP</translation>
    </message>
    <message>
        <source>Read radio firmware version number</source>
        <translation>Leer el número de versión del firmware de la radio</translation>
    </message>
    <message>
        <source>Read radio type</source>
        <translation>Leer el tipo de radio</translation>
    </message>
    <message>
        <source>Read radio hardware version number</source>
        <translation>Leer el número de versión de hardware de la radio</translation>
    </message>
    <message>
        <source>Read radio database version number</source>
        <translation>Leer el número de versión de la base de datos de la radio</translation>
    </message>
    <message>
        <source>Read calibration database version number</source>
        <translation>Leer el número de versión de la base de datos de calibración</translation>
    </message>
    <message>
        <source>Load absolute synth frequency</source>
        <translation>Cargar la frecuencia absoluta del sintetizador</translation>
    </message>
    <message>
        <source>Load synth reference frequency</source>
        <translation>Cargar la frecuencia de referencia del sintetizador</translation>
    </message>
    <message>
        <source>Set volume pot</source>
        <translation>Ajustar el potenciómetro de volumen</translation>
    </message>
    <message>
        <source>Set transistor gate bias</source>
        <translation>Ajustar la polarización de puerta del transistor</translation>
    </message>
    <message>
        <source>Set TCXO mod</source>
        <translation>Ajustar la modulación del TCXO</translation>
    </message>
    <message>
        <source>Set VCO mod</source>
        <translation>Ajustar la modulación del VCO</translation>
    </message>
    <message>
        <source>Set Tx power level</source>
        <translation>Ajustar el nivel de potencia de transmisión</translation>
    </message>
    <message>
        <source>Set TCXO coarse freq</source>
        <translation>Ajustar la frecuencia del TCXO (ajuste grueso)</translation>
    </message>
    <message>
        <source>Set TCXO fine freq</source>
        <translation>Ajustar la frecuencia del TCXO (ajuste fino)</translation>
    </message>
    <message>
        <source>Set Rx front tuning</source>
        <translation>Ajustar la sintonía de la etapa de entrada del receptor</translation>
    </message>
    <message>
        <source>Set squelch threshold</source>
        <translation>Ajustar el umbral del silenciador (squelch)</translation>
    </message>
    <message>
        <source>Set G-Star modulation</source>
        <translation>Ajustar la modulación G-Star</translation>
    </message>
    <message>
        <source>Set CTCSS modulation</source>
        <translation>Ajustar la modulación CTCSS</translation>
    </message>
    <message>
        <source>Set DCS modulation</source>
        <translation>Ajustar la modulación DCS</translation>
    </message>
    <message>
        <source>Set FFSK modulation</source>
        <translation>Ajustar la modulación FFSK</translation>
    </message>
    <message>
        <source>Set SELCALL modulation</source>
        <translation>Ajustar la modulación SELCALL</translation>
    </message>
    <message>
        <source>Set DTMF modulation</source>
        <translation>Ajustar la modulación DTMF</translation>
    </message>
    <message>
        <source>Set voice modulation</source>
        <translation>Ajustar la modulación de voz</translation>
    </message>
    <message>
        <source>Force DCS signalling (023 tone)</source>
        <translation>Forzar la señalización DCS (código 023)</translation>
    </message>
    <message>
        <source>Force CTCSS signalling (67.0 Hz)</source>
        <translation>Forzar la señalización CTCSS (67,0 Hz)</translation>
    </message>
    <message>
        <source>Force SELCALL signalling (2000 Hz for 2 seconds)</source>
        <translation>Forzar la señalización SELCALL (2000 Hz durante 2 segundos)</translation>
    </message>
    <message>
        <source>Force DTMF signalling (tone A)</source>
        <translation>Forzar la señalización DTMF (tono A)</translation>
    </message>
    <message>
        <source>Read calibrated volume setting</source>
        <translation>Leer el ajuste de volumen calibrado</translation>
    </message>
    <message>
        <source>Select bottom mic</source>
        <translation>Seleccionar el micrófono inferior</translation>
    </message>
    <message>
        <source>Select top mic</source>
        <translation>Seleccionar el micrófono superior</translation>
    </message>
    <message>
        <source>Disables both mics</source>
        <translation>Desactivar ambos micrófonos</translation>
    </message>
    <message>
        <source>Enable both mics</source>
        <translation>Activar ambos micrófonos</translation>
    </message>
    <message>
        <source>Load synth prescaler</source>
        <translation>Cargar el preescalador del sintetizador</translation>
    </message>
    <message>
        <source>Set G-Star modem to send zeros</source>
        <translation>Configurar el módem G-Star para enviar ceros</translation>
    </message>
    <message>
        <source>Set G-Star modem to send ones</source>
        <translation>Configurar el módem G-Star para enviar unos</translation>
    </message>
    <message>
        <source>Set G-Star modem to send preamble</source>
        <translation>Configurar el módem G-Star para enviar el preámbulo</translation>
    </message>
    <message>
        <source>Send G-Star message</source>
        <translation>Enviar un mensaje G-Star</translation>
    </message>
    <message>
        <source>Set low level expansion on</source>
        <translation>Activar la expansión de bajo nivel</translation>
    </message>
    <message>
        <source>Set low level expansion off</source>
        <translation>Desactivar la expansión de bajo nivel</translation>
    </message>
    <message>
        <source>Set low level expansion threshold</source>
        <translation>Ajustar el umbral de expansión de bajo nivel</translation>
    </message>
    <message>
        <source>Read error log</source>
        <translation>Leer el registro de errores</translation>
    </message>
    <message>
        <source>Clear last error</source>
        <translation>Borrar el último error</translation>
    </message>
    <message>
        <source>Invalid command code</source>
        <translation>Código de comando no válido</translation>
    </message>
    <message>
        <source>Invalid command parameter</source>
        <translation>Parámetro de comando no válido</translation>
    </message>
    <message>
        <source>Command not accepted</source>
        <translation>Comando no aceptado</translation>
    </message>
    <message>
        <source>Front panel test failed</source>
        <translation>Error en la prueba del panel frontal</translation>
    </message>
    <message>
        <source>MCU internal configuration incorrect</source>
        <translation>Configuración interna del MCU incorrecta</translation>
    </message>
    <message>
        <source>MCU internal configuration programmed</source>
        <translation>Configuración interna del MCU programada</translation>
    </message>
    <message>
        <source>MCU internal operating mode error</source>
        <translation>Error del modo de funcionamiento interno del MCU</translation>
    </message>
    <message>
        <source>Test link error</source>
        <translation>Error del enlace de prueba</translation>
    </message>
    <message>
        <source>ESN checksum error</source>
        <translation>Error de suma de comprobación del ESN</translation>
    </message>
    <message>
        <source>Database checksum error</source>
        <translation>Error de suma de comprobación de la base de datos</translation>
    </message>
    <message>
        <source>Temperature &gt; T1 threshold</source>
        <translation>Temperatura &gt; umbral T1</translation>
    </message>
    <message>
        <source>Temperature &gt; T2 threshold</source>
        <translation>Temperatura &gt; umbral T2</translation>
    </message>
    <message>
        <source>Battery low</source>
        <translation>Batería baja</translation>
    </message>
    <message>
        <source>Battery flat</source>
        <translation>Batería agotada</translation>
    </message>
    <message>
        <source>The comms link has been broken</source>
        <translation>Se ha interrumpido el enlace de comunicaciones</translation>
    </message>
    <message>
        <source>Command not recognized</source>
        <translation>Comando no reconocido</translation>
    </message>
    <message>
        <source>Record corrupted</source>
        <translation>Registro dañado</translation>
    </message>
    <message>
        <source>Record not accepted</source>
        <translation>Registro no aceptado</translation>
    </message>
    <message>
        <source>Item not recognized</source>
        <translation>Elemento no reconocido</translation>
    </message>
    <message>
        <source>Record size error</source>
        <translation>Error de tamaño de registro</translation>
    </message>
    <message>
        <source>Item size overflow</source>
        <translation>Desbordamiento del tamaño del elemento</translation>
    </message>
    <message>
        <source>Read only item error</source>
        <translation>Error: elemento de solo lectura</translation>
    </message>
    <message>
        <source>Record too long</source>
        <translation>Registro demasiado largo</translation>
    </message>
    <message>
        <source>Dynamic database full</source>
        <translation>Base de datos dinámica llena</translation>
    </message>
    <message>
        <source>Database write error</source>
        <translation>Error de escritura en la base de datos</translation>
    </message>
    <message>
        <source>Model configuration error</source>
        <translation>Error de configuración del modelo</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Banda</translation>
    </message>
    <message>
        <source>Hardware bandwidth</source>
        <translation>Ancho de banda de hardware</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Versión de hardware</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Calibration database version</source>
        <translation>Versión de la base de datos de calibración</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versión del firmware</translation>
    </message>
    <message>
        <source>A necessary data file is missing, please reinstall the application</source>
        <translation>Falta un archivo de datos necesario; vuelva a instalar la aplicación</translation>
    </message>
    <message>
        <source>The file %0:s is missing.</source>
        <translation>Falta el archivo %0:s.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Radio Model</source>
        <translation>Modelo de radio</translation>
    </message>
    <message>
        <source>Radio Database Version</source>
        <translation>Versión de la base de datos de la radio</translation>
    </message>
    <message>
        <source>Radio Firmware Version</source>
        <translation>Versión del firmware de la radio</translation>
    </message>
    <message>
        <source>Radio Calibration Version</source>
        <translation>Versión de calibración de la radio</translation>
    </message>
    <message>
        <source>Radio Hardware Version</source>
        <translation>Versión de hardware de la radio</translation>
    </message>
    <message>
        <source>Radio Serial Number</source>
        <translation>Número de serie de la radio</translation>
    </message>
    <message>
        <source>Item 0 is corrupt. Continue loading data?</source>
        <translation>El elemento 0 está dañado. ¿Desea continuar cargando los datos?</translation>
    </message>
    <message>
        <source>This calibration database is newer than your application.</source>
        <translation>Esta base de datos de calibración es más reciente que su aplicación.</translation>
    </message>
    <message>
        <source>Contact your authorised Mervan dealer for an update.</source>
        <translation>Póngase en contacto con su distribuidor autorizado de Mervan para obtener una actualización.</translation>
    </message>
    <message>
        <source>Radio Model is invalid, will be set to &apos;%0:s&apos;.</source>
        <translation>El modelo de radio no es válido; se establecerá en &apos;%0:s&apos;.</translation>
    </message>
    <message>
        <source>Conversion From Hex Byte to Integer Failed.[HexStringToInteger]</source>
        <translation>Error al convertir un byte hexadecimal en entero.[HexStringToInteger]</translation>
    </message>
    <message>
        <source>Invalid BitPos or Mask bits. [Item.GetByte]</source>
        <translation>Posición de bit o máscara no válida. [Item.GetByte]</translation>
    </message>
    <message>
        <source>An error occurred in the SetByte Sub of clsItem.</source>
        <translation>Se produjo un error en la rutina SetByte de clsItem.</translation>
    </message>
    <message>
        <source>Data will not fit in bits allocated. [Item.SetByte]</source>
        <translation>Los datos no caben en los bits asignados. [Item.SetByte]</translation>
    </message>
    <message>
        <source>No Data extracted from Stream. [Item.SetBtye]</source>
        <translation>No se extrajeron datos del flujo. [Item.SetBtye]</translation>
    </message>
    <message>
        <source>Opening Default Data</source>
        <translation>Abriendo los datos predeterminados</translation>
    </message>
    <message>
        <source>Default data successfully read</source>
        <translation>Datos predeterminados leídos correctamente</translation>
    </message>
    <message>
        <source>Data file successfully read</source>
        <translation>Archivo de datos leído correctamente</translation>
    </message>
    <message>
        <source>DOS file successfully read - Calibration data only</source>
        <translation>Archivo DOS leído correctamente - solo datos de calibración</translation>
    </message>
    <message>
        <source>No prompt returned. [GetItem]</source>
        <translation>No se recibió el indicador. [GetItem]</translation>
    </message>
    <message>
        <source>Reading Items...</source>
        <translation>Leyendo elementos...</translation>
    </message>
    <message>
        <source>Error - Calibration database checksum corrupt.</source>
        <translation>Error: la suma de comprobación de la base de datos de calibración está dañada.</translation>
    </message>
    <message>
        <source>Closing communication port...</source>
        <translation>Cerrando el puerto de comunicaciones...</translation>
    </message>
    <message>
        <source>Initialising communication port...</source>
        <translation>Inicializando el puerto de comunicaciones...</translation>
    </message>
    <message>
        <source>Error reading Item 0.</source>
        <translation>Error al leer el elemento 0.</translation>
    </message>
    <message>
        <source>Record zero not recognised</source>
        <translation>Registro cero no reconocido</translation>
    </message>
    <message>
        <source>The band type is invalid, it will be set to &apos;H&apos;.</source>
        <translation>El tipo de banda no es válido; se establecerá en &apos;H&apos;.</translation>
    </message>
    <message>
        <source>Calibration held by the radio before it was programmed</source>
        <translation>Calibración que contenía la radio antes de programarla</translation>
    </message>
    <message>
        <source>Saving the radio&apos;s calibration...</source>
        <translation>Guardando la calibración de la radio...</translation>
    </message>
    <message>
        <source>Data file is corrupt.</source>
        <translation>El archivo de datos está dañado.</translation>
    </message>
    <message>
        <source>Writing Items...</source>
        <translation>Escribiendo elementos...</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>Verificando...</translation>
    </message>
    <message>
        <source>The calibration read back from the radio differs from the calibration written. Program the radio again. The calibration it held before is saved in %0:s.</source>
        <translation>La calibración leída de la radio no coincide con la calibración escrita. Vuelva a programar la radio. La calibración que contenía antes está guardada en %0:s.</translation>
    </message>
    <message>
        <source>Radio successfully read</source>
        <translation>Radio leída correctamente</translation>
    </message>
    <message>
        <source>Error in calibration data</source>
        <translation>Error en los datos de calibración</translation>
    </message>
    <message>
        <source>Programming Items...</source>
        <translation>Programando elementos...</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Código de producto</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Database Version</source>
        <translation>Versión de la base de datos</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>Versión de hardware</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>Reading Radio</source>
        <translation>Leyendo la radio</translation>
    </message>
    <message>
        <source>Programming Radio</source>
        <translation>Programando la radio</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Previous Instruction</source>
        <translation>Instrucción anterior</translation>
    </message>
    <message>
        <source>Next Instruction</source>
        <translation>Instrucción siguiente</translation>
    </message>
    <message>
        <source>Loop to Instruction %0:s</source>
        <translation>Volver a la instrucción %0:s</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Shutting Down Calibration Test - Please Wait</source>
        <translation>Finalizando la prueba de calibración - Espere, por favor</translation>
    </message>
    <message>
        <source>RSSI against tuning setting</source>
        <translation>RSSI en función del ajuste de sintonía</translation>
    </message>
    <message>
        <source>Tuning setting</source>
        <translation>Ajuste de sintonía</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Front End Tuning</source>
        <translation>Sintonía de la etapa de entrada</translation>
    </message>
    <message>
        <source>1. Ensure the calibration test unit&apos;s external PTT is set to Rx.</source>
        <translation>1. Asegúrese de que el PTT externo de la unidad de prueba de calibración esté en Rx.</translation>
    </message>
    <message>
        <source>2. Connect the radio&apos;s antenna connector to the RF signal output.</source>
        <translation>2. Conecte el conector de antena de la radio a la salida de señal RF.</translation>
    </message>
    <message>
        <source>3. Set the RF signal power to -100 dBm, the Test Deviation indicated on the form and the modulate a 1 kHz signal.</source>
        <translation>3. Ajuste la potencia de la señal RF a -100 dBm y la desviación al valor de Desviación de prueba indicado en la ventana, y module con una señal de 1 kHz.</translation>
    </message>
    <message>
        <source>4. For all radios except the Nerra %0:s, ensure that the radio’s volume control is set approximately half way.</source>
        <translation>4. En todas las radios excepto la Nerra %0:s, asegúrese de que el control de volumen de la radio esté aproximadamente a la mitad de su recorrido.</translation>
    </message>
    <message>
        <source>5. Set the RF signal frequency to the frequency indicated by the currently  selected Test Frequency.</source>
        <translation>5. Ajuste la frecuencia de la señal RF a la frecuencia indicada por la Frecuencia de prueba actualmente  seleccionada.</translation>
    </message>
    <message>
        <source>6. Adjust the Maximum RSSI Finder slider until the Maximum RSSI indicated on the form is at its highest value. You can also adjust all RSSI levels automatically by selecting the AutoTune button.</source>
        <translation>6. Mueva el control deslizante Búsqueda del RSSI máximo hasta que el RSSI máximo indicado en la ventana alcance su valor más alto. También puede ajustar automáticamente todos los niveles de RSSI seleccionando el botón Ajuste automático.</translation>
    </message>
    <message>
        <source>7. Adjust the Upper RSSI Finder slider and the Lower RSSI Finder slider until each RSSI value is three settings less than the value of Maximum RSSI. This step is not necessary if you selected the AutoTune button in step 6.</source>
        <translation>7. Mueva el control deslizante Búsqueda del RSSI del extremo superior y el control deslizante Búsqueda del RSSI del extremo inferior hasta que cada valor de RSSI sea tres posiciones inferior al valor de RSSI máximo. Este paso no es necesario si seleccionó el botón Ajuste automático en el paso 6.</translation>
    </message>
    <message>
        <source>8. Repeat steps 5 to 7 for each Test Frequency indicated on the form.</source>
        <translation>8. Repita los pasos 5 a 7 para cada frecuencia de prueba indicada en la ventana.</translation>
    </message>
    <message>
        <source>9. Select OK to exit and accept the calibrated information, or Cancel to exit without saving the calibrated information.</source>
        <translation>9. Seleccione Aceptar para salir y aceptar los datos de calibración, o Cancelar para salir sin guardar los datos de calibración.</translation>
    </message>
    <message>
        <source>Test Frequency</source>
        <translation>Frecuencia de prueba</translation>
    </message>
    <message>
        <source>Test Deviation</source>
        <translation>Desviación de prueba</translation>
    </message>
    <message>
        <source>Maximum RSSI Finder </source>
        <translation>Búsqueda del RSSI máximo </translation>
    </message>
    <message>
        <source>Upper End RSSI Finder</source>
        <translation>Búsqueda del RSSI del extremo superior</translation>
    </message>
    <message>
        <source>Lower End RSSI Finder</source>
        <translation>Búsqueda del RSSI del extremo inferior</translation>
    </message>
    <message>
        <source>Maximum RSSI</source>
        <translation>RSSI máximo</translation>
    </message>
    <message>
        <source>Upper RSSI</source>
        <translation>RSSI superior</translation>
    </message>
    <message>
        <source>Lower RSSI</source>
        <translation>RSSI inferior</translation>
    </message>
    <message>
        <source>&amp;Auto-Tune</source>
        <translation>Ajuste a&amp;utomático</translation>
    </message>
    <message>
        <source>There is no Front End Tuning Test for a %0:s band radio.</source>
        <translation>No existe ninguna prueba de sintonía de la etapa de entrada para una radio de la banda %0:s.</translation>
    </message>
    <message>
        <source>kHz</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>Attempting to Auto Tune. Please wait...</source>
        <translation>Realizando el ajuste automático. Espere, por favor...</translation>
    </message>
    <message>
        <source>Auto Tune successful.</source>
        <translation>Ajuste automático realizado correctamente.</translation>
    </message>
    <message>
        <source>The Upper RSSI can not be less than the Max RSSI.</source>
        <translation>El RSSI superior no puede ser menor que el RSSI máximo.</translation>
    </message>
    <message>
        <source>The Lower RSSI can not be more than the Max RSSI.</source>
        <translation>El RSSI inferior no puede ser mayor que el RSSI máximo.</translation>
    </message>
    <message>
        <source>The Upper RSSI must be three points less than the Max RSSI.</source>
        <translation>El RSSI superior debe ser tres puntos inferior al RSSI máximo.</translation>
    </message>
    <message>
        <source>The Lower RSSI must be three points less than the Max RSSI.</source>
        <translation>El RSSI inferior debe ser tres puntos inferior al RSSI máximo.</translation>
    </message>
    <message>
        <source>Procedures</source>
        <translation>Procedimientos</translation>
    </message>
    <message>
        <source>Select a procedure in the list on the left.</source>
        <translation>Seleccione un procedimiento en la lista de la izquierda.</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Printer Settings</source>
        <translation>Configuración de la impresora</translation>
    </message>
    <message>
        <source>Change to Customer &amp;Mode</source>
        <translation>Cambiar a &amp;modo de cliente</translation>
    </message>
    <message>
        <source>P&amp;references</source>
        <translation>P&amp;referencias</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>&amp;Leer</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Programar</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>Launch &amp;Trunked</source>
        <translation>Iniciar el programa &amp;troncalizado</translation>
    </message>
    <message>
        <source>Launch &amp;Conventional</source>
        <translation>Iniciar el programa &amp;convencional</translation>
    </message>
    <message>
        <source>Launch &amp;Download</source>
        <translation>Iniciar el programa de &amp;descarga</translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation>&amp;Internet</translation>
    </message>
    <message>
        <source>Mervan &amp;World</source>
        <translation>Mervan en el &amp;mundo</translation>
    </message>
    <message>
        <source>Mervan &amp;Update</source>
        <translation>&amp;Actualización de Mervan</translation>
    </message>
    <message>
        <source>Mervan &amp;Support</source>
        <translation>&amp;Soporte técnico de Mervan</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Search For Help On...</source>
        <translation>&amp;Buscar ayuda sobre...</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programar</translation>
    </message>
    <message>
        <source>Calibrate All</source>
        <translation>Calibrar todo</translation>
    </message>
    <message>
        <source>Factory Mode</source>
        <translation>Modo de fábrica</translation>
    </message>
    <message>
        <source>Customer Mode</source>
        <translation>Modo de cliente</translation>
    </message>
    <message>
        <source>Change to Factory &amp;Mode</source>
        <translation>Cambiar a &amp;modo de fábrica</translation>
    </message>
    <message>
        <source>Min Value</source>
        <translation>Valor mínimo</translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation>Valor máximo</translation>
    </message>
    <message>
        <source>This procedure is not available yet.</source>
        <translation>Este procedimiento aún no está disponible.</translation>
    </message>
    <message>
        <source>Opening File</source>
        <translation>Abriendo archivo</translation>
    </message>
    <message>
        <source>File Opened</source>
        <translation>Archivo abierto</translation>
    </message>
    <message>
        <source>Open file with comment</source>
        <translation>Abrir archivo con comentario</translation>
    </message>
    <message>
        <source>Calibration Data Files</source>
        <translation>Archivos de datos de calibración</translation>
    </message>
    <message>
        <source>Opening </source>
        <translation>Abriendo </translation>
    </message>
    <message>
        <source>Current File </source>
        <translation>Archivo actual </translation>
    </message>
    <message>
        <source>Save file with comment</source>
        <translation>Guardar archivo con comentario</translation>
    </message>
    <message>
        <source>Saving Data...</source>
        <translation>Guardando datos...</translation>
    </message>
    <message>
        <source>Data Saved to </source>
        <translation>Datos guardados en </translation>
    </message>
    <message>
        <source>Calibrate All is finished.</source>
        <translation>La calibración completa ha finalizado.</translation>
    </message>
    <message>
        <source>Help Version</source>
        <translation>Versión de la ayuda</translation>
    </message>
    <message>
        <source>Unable to display help. There is no help associated with this application.</source>
        <translation>No se puede mostrar la ayuda. No hay ninguna ayuda asociada a esta aplicación.</translation>
    </message>
    <message>
        <source>This will close the application. Any unsaved changes will be lost. Are you sure you wish to exit?</source>
        <translation>Se cerrará la aplicación. Se perderán todos los cambios no guardados. ¿Está seguro de que desea salir?</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Salir de la aplicación</translation>
    </message>
    <message>
        <source>Specifications</source>
        <translation>Características técnicas</translation>
    </message>
    <message>
        <source>Battery Thresholds</source>
        <translation>Umbrales de batería</translation>
    </message>
    <message>
        <source>PA Bias Calibration</source>
        <translation>Calibración de la polarización del PA</translation>
    </message>
    <message>
        <source>TCXO Calibration</source>
        <translation>Calibración del TCXO</translation>
    </message>
    <message>
        <source>2.5kHz Offset</source>
        <translation>Desplazamiento de 2,5 kHz</translation>
    </message>
    <message>
        <source>Max Volume Threshold</source>
        <translation>Umbral de volumen máximo</translation>
    </message>
    <message>
        <source>RSSI Threshold</source>
        <translation>Umbral de RSSI</translation>
    </message>
    <message>
        <source>Squelch Threshold</source>
        <translation>Umbral del silenciador (squelch)</translation>
    </message>
    <message>
        <source>Modulation Balance</source>
        <translation>Equilibrio de modulación</translation>
    </message>
    <message>
        <source>Maximum Deviation</source>
        <translation>Desviación máxima</translation>
    </message>
    <message>
        <source>Power Control</source>
        <translation>Control de potencia</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Configuración avanzada</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Display Band Info</source>
        <translation>Mostrar información de banda</translation>
    </message>
    <message>
        <source>Edit Squelch Values</source>
        <translation>Editar valores del silenciador (squelch)</translation>
    </message>
    <message>
        <source>Current Status</source>
        <translation>Estado actual</translation>
    </message>
    <message>
        <source>Calibration Database Version</source>
        <translation>Versión de la base de datos de calibración</translation>
    </message>
    <message>
        <source>Read Radio</source>
        <translation>Leer radio</translation>
    </message>
    <message>
        <source>Error - Incompatible calibration database.</source>
        <translation>Error: base de datos de calibración incompatible.</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Calibration Database</source>
        <translation>Base de datos de calibración</translation>
    </message>
    <message>
        <source>Note: Data is from a DOS file</source>
        <translation>Nota: los datos proceden de un archivo DOS</translation>
    </message>
    <message>
        <source>It is only valid for the radio it was read out of.</source>
        <translation>Solo son válidos para la radio de la que se leyeron.</translation>
    </message>
    <message>
        <source>Radio Information</source>
        <translation>Información de la radio</translation>
    </message>
    <message>
        <source>Frequency Band</source>
        <translation>Banda de frecuencias</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Ancho de banda</translation>
    </message>
    <message>
        <source>Wide Band</source>
        <translation>Banda ancha</translation>
    </message>
    <message>
        <source>Universal Band</source>
        <translation>Banda universal</translation>
    </message>
    <message>
        <source>Test Frequencies (in MHz)</source>
        <translation>Frecuencias de prueba (en MHz)</translation>
    </message>
    <message>
        <source>Frequencies</source>
        <translation>Frecuencias</translation>
    </message>
    <message>
        <source>Database Information</source>
        <translation>Información de la base de datos</translation>
    </message>
    <message>
        <source>Calibration Frequencies</source>
        <translation>Frecuencias de calibración</translation>
    </message>
    <message>
        <source>High Power gradients</source>
        <translation>Pendientes (potencia alta)</translation>
    </message>
    <message>
        <source>High Power intercepts</source>
        <translation>Intersecciones (potencia alta)</translation>
    </message>
    <message>
        <source>Mid Power gradients</source>
        <translation>Pendientes (potencia media)</translation>
    </message>
    <message>
        <source>Mid Power intercepts</source>
        <translation>Intersecciones (potencia media)</translation>
    </message>
    <message>
        <source>Low Power gradients</source>
        <translation>Pendientes (potencia baja)</translation>
    </message>
    <message>
        <source>Low Power intercepts</source>
        <translation>Intersecciones (potencia baja)</translation>
    </message>
    <message>
        <source>Mod Balance gradients</source>
        <translation>Pendientes (equil. modulación)</translation>
    </message>
    <message>
        <source>Mod Balance intercepts</source>
        <translation>Intersecciones (equil. modulación)</translation>
    </message>
    <message>
        <source>RX Tune gradients</source>
        <translation>Pendientes (sintonía RX)</translation>
    </message>
    <message>
        <source>RX Tune intercepts</source>
        <translation>Intersecciones (sintonía RX)</translation>
    </message>
    <message>
        <source>Narrow Deviation gradient</source>
        <translation>Pendiente (desviación estrecha)</translation>
    </message>
    <message>
        <source>Narrow Deviation intercept</source>
        <translation>Intersección (desviación estrecha)</translation>
    </message>
    <message>
        <source>Medium Deviation gradient</source>
        <translation>Pendiente (desviación media)</translation>
    </message>
    <message>
        <source>Medium Deviation intercept</source>
        <translation>Intersección (desviación media)</translation>
    </message>
    <message>
        <source>Wide Deviation gradient</source>
        <translation>Pendiente (desviación ancha)</translation>
    </message>
    <message>
        <source>Wide Deviation intercept</source>
        <translation>Intersección (desviación ancha)</translation>
    </message>
    <message>
        <source>Tx Frequency 2.5kHz gradient</source>
        <translation>Pendiente (frec. Tx 2,5 kHz)</translation>
    </message>
    <message>
        <source>Tx Frequency 2.5kHz intercept</source>
        <translation>Intersección (frec. Tx 2,5 kHz)</translation>
    </message>
    <message>
        <source>Rx Frequency 2.5kHz gradient</source>
        <translation>Pendiente (frec. Rx 2,5 kHz)</translation>
    </message>
    <message>
        <source>Rx Frequency 2.5kHz intercept</source>
        <translation>Intersección (frec. Rx 2,5 kHz)</translation>
    </message>
    <message>
        <source>Open Narrow Country Squelch</source>
        <translation>Apertura silenc. estrecha, rural</translation>
    </message>
    <message>
        <source>Open Medium Country Squelch</source>
        <translation>Apertura silenc. media, rural</translation>
    </message>
    <message>
        <source>Open Wide Country Squelch</source>
        <translation>Apertura silenc. ancha, rural</translation>
    </message>
    <message>
        <source>Close Narrow Country Squelch</source>
        <translation>Cierre silenc. estrecha, rural</translation>
    </message>
    <message>
        <source>Close Medium Country Squelch</source>
        <translation>Cierre silenc. media, rural</translation>
    </message>
    <message>
        <source>Close Wide Country Squelch</source>
        <translation>Cierre silenc. ancha, rural</translation>
    </message>
    <message>
        <source>Open Narrow City Squelch</source>
        <translation>Apertura silenc. estrecha, urbano</translation>
    </message>
    <message>
        <source>Open Medium City Squelch</source>
        <translation>Apertura silenc. media, urbano</translation>
    </message>
    <message>
        <source>Open Wide City Squelch</source>
        <translation>Apertura silenc. ancha, urbano</translation>
    </message>
    <message>
        <source>Close Narrow City Squelch</source>
        <translation>Cierre silenc. estrecha, urbano</translation>
    </message>
    <message>
        <source>Close Medium City Squelch</source>
        <translation>Cierre silenc. media, urbano</translation>
    </message>
    <message>
        <source>Close Wide City Squelch</source>
        <translation>Cierre silenc. ancha, urbano</translation>
    </message>
    <message>
        <source>Calculated Maximum Volume</source>
        <translation>Volumen máximo calculado</translation>
    </message>
    <message>
        <source>Actual Maximum Volume</source>
        <translation>Volumen máximo real</translation>
    </message>
    <message>
        <source>DSP Low Level Expansion Threshold</source>
        <translation>Umbral expansión bajo nivel DSP</translation>
    </message>
    <message>
        <source>Scanning RSSI Threshold</source>
        <translation>Umbral de RSSI de exploración</translation>
    </message>
    <message>
        <source>DSP Speech Level With CTCSS</source>
        <translation>Nivel de voz del DSP con CTCSS</translation>
    </message>
    <message>
        <source>DSP Speech Level With DCS</source>
        <translation>Nivel de voz del DSP con DCS</translation>
    </message>
    <message>
        <source>DSP CTCSS Level</source>
        <translation>Nivel de CTCSS del DSP</translation>
    </message>
    <message>
        <source>DSP DCS Level</source>
        <translation>Nivel de DCS del DSP</translation>
    </message>
    <message>
        <source>DSP Selcall Level</source>
        <translation>Nivel de Selcall del DSP</translation>
    </message>
    <message>
        <source>DSP DTMF Level</source>
        <translation>Nivel de DTMF del DSP</translation>
    </message>
    <message>
        <source>DSP FFSK Level</source>
        <translation>Nivel de FFSK del DSP</translation>
    </message>
    <message>
        <source>DSP G-Star Level</source>
        <translation>Nivel de G-Star del DSP</translation>
    </message>
    <message>
        <source>RSSI L0 threshold</source>
        <translation>Umbral de RSSI L0</translation>
    </message>
    <message>
        <source>RSSI L2 threshold</source>
        <translation>Umbral de RSSI L2</translation>
    </message>
    <message>
        <source>TCXO Coarse value</source>
        <translation>Valor del TCXO (ajuste grueso)</translation>
    </message>
    <message>
        <source>TCXO Fine value</source>
        <translation>Valor del TCXO (ajuste fino)</translation>
    </message>
    <message>
        <source>Low Battery Off threshold</source>
        <translation>Umbral de batería baja (apagado)</translation>
    </message>
    <message>
        <source>Low Battery Rx threshold</source>
        <translation>Umbral de batería baja (Rx)</translation>
    </message>
    <message>
        <source>Low Battery Tx threshold</source>
        <translation>Umbral de batería baja (Tx)</translation>
    </message>
    <message>
        <source>High Battery Rx threshold</source>
        <translation>Umbral de batería alta (Rx)</translation>
    </message>
    <message>
        <source>Battery Temperature reference</source>
        <translation>Temp. de referencia de la batería</translation>
    </message>
    <message>
        <source>Low Power PA bias</source>
        <translation>Polarización PA potencia baja</translation>
    </message>
    <message>
        <source>Medium Power PA bias</source>
        <translation>Polarización PA potencia media</translation>
    </message>
    <message>
        <source>High Power PA bias</source>
        <translation>Polarización PA potencia alta</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Text not found.</source>
        <translation>No se ha encontrado el texto.</translation>
    </message>
    <message>
        <source>Cannot find %0:s would you like to locate the file?</source>
        <translation>No se encuentra %0:s. ¿Desea buscar el archivo?</translation>
    </message>
    <message>
        <source>Find %0:s...</source>
        <translation>Buscar %0:s...</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Communication Port</source>
        <translation>Puerto de comunicaciones</translation>
    </message>
    <message>
        <source>Com. %0:s</source>
        <translation>Com. %0:s</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>WWW Addresses</source>
        <translation>Direcciones WWW</translation>
    </message>
    <message>
        <source>Mervan World Address</source>
        <translation>Dirección de Mervan en el mundo</translation>
    </message>
    <message>
        <source>Mervan Support Address</source>
        <translation>Dirección del soporte técnico de Mervan</translation>
    </message>
    <message>
        <source>Mervan Application Upgrade Address</source>
        <translation>Dirección de actualización de la aplicación de Mervan</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Select Application Language</source>
        <translation>Seleccionar el idioma de la aplicación</translation>
    </message>
    <message>
        <source>Print Options</source>
        <translation>Opciones de impresión</translation>
    </message>
    <message>
        <source>Your printer does not have the Courier font installed that is used for printing. Please select a font from the list below. Use a nonproportional font if possible.</source>
        <translation>Su impresora no tiene instalada la fuente Courier que se utiliza para imprimir. Seleccione una fuente de la lista siguiente. Utilice una fuente de ancho fijo si es posible.</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Vista previa de impresión...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Guardar como P&amp;DF...</translation>
    </message>
    <message>
        <source>Print to &amp;File...</source>
        <translation>Imprimir en &amp;archivo...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Página </translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Guardar en archivo</translation>
    </message>
    <message>
        <source>Folder...</source>
        <translation>Carpeta...</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>File already exists. Overwrite?</source>
        <translation>El archivo ya existe. ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>KOV Calibration Application</source>
        <translation>Aplicación de calibración KOV</translation>
    </message>
    <message>
        <source>Mervan Nerra Portable Calibration Application</source>
        <translation>Aplicación de calibración de radios portátiles Mervan Nerra</translation>
    </message>
    <message>
        <source>Radio on the Port</source>
        <translation>Radio en el puerto</translation>
    </message>
    <message>
        <source>Radio identified on port %0:s.</source>
        <translation>Radio identificada en el puerto %0:s.</translation>
    </message>
    <message>
        <source>No radio answered on port %0:s. Check that the radio is switched on and connected, then press Identify Radio.</source>
        <translation>Ninguna radio respondió en el puerto %0:s. Compruebe que la radio está encendida y conectada y, a continuación, pulse Identificar radio.</translation>
    </message>
    <message>
        <source>%0:s must be one of %1:s, not %2:s.</source>
        <translation>%0:s debe ser uno de estos valores: %1:s, no %2:s.</translation>
    </message>
    <message>
        <source>The calibration is incomplete. Fields without a value (%0:s): %1:s</source>
        <translation>La calibración está incompleta. Campos sin valor (%0:s): %1:s</translation>
    </message>
    <message>
        <source>%0:s must be a number from %1:s to %2:s, not %3:s.</source>
        <translation>%0:s debe ser un número de %1:s a %2:s, no %3:s.</translation>
    </message>
    <message>
        <source>%0:s follows from %1:s and must be %2:s, not %3:s.</source>
        <translation>%0:s se deduce de %1:s y debe ser %2:s, no %3:s.</translation>
    </message>
    <message>
        <source>%0:s is not a calibration field of calibration database version %1:s.</source>
        <translation>%0:s no es un campo de calibración de la versión %1:s de la base de datos de calibración.</translation>
    </message>
    <message>
        <source>%0:s is worked out when the calibration is written and cannot be set.</source>
        <translation>%0:s se calcula al escribir la calibración y no se puede establecer.</translation>
    </message>
    <message>
        <source>%0:s must be 9 characters, the 5th a band letter (A to K, Y or Z) and the 7th and 8th a model code, not %1:s.</source>
        <translation>%0:s debe tener 9 caracteres, el 5.º una letra de banda (A a K, Y o Z) y el 7.º y el 8.º un código de modelo, no %1:s.</translation>
    </message>
    <message>
        <source>%0:s must be Unknown or have 4 or 8 characters, not %1:s.</source>
        <translation>%0:s debe ser Unknown o tener 4 u 8 caracteres, no %1:s.</translation>
    </message>
    <message>
        <source>%0:s must have 4 characters, not %1:s.</source>
        <translation>%0:s debe tener 4 caracteres, no %1:s.</translation>
    </message>
    <message>
        <source>Test Bench (simulated)</source>
        <translation>Banco de pruebas (simulado)</translation>
    </message>
    <message>
        <source>RF power meter</source>
        <translation>Medidor de potencia RF</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Supply current</source>
        <translation>Corriente de alimentación</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>Frequency counter</source>
        <translation>Frecuencímetro</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Deviation meter</source>
        <translation>Medidor de desviación</translation>
    </message>
    <message>
        <source>SINAD meter</source>
        <translation>Medidor de SINAD</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Audio voltmeter, 16 ohm load</source>
        <translation>Voltímetro de audio, carga de 16 ohmios</translation>
    </message>
    <message>
        <source>Vpp</source>
        <translation>Vpp</translation>
    </message>
    <message>
        <source>RSSI:</source>
        <translation>RSSI:</translation>
    </message>
    <message>
        <source>Battery reading:</source>
        <translation>Lectura de batería:</translation>
    </message>
    <message>
        <source>Signal generator</source>
        <translation>Generador de señales</translation>
    </message>
    <message>
        <source>RF output on</source>
        <translation>Salida de RF activada</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>dBm</source>
        <translation>dBm</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Desviación</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Audio generator</source>
        <translation>Generador de audio</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tono</translation>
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
        <translation>Nivel de audio de transmisión</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>Power supply</source>
        <translation>Fuente de alimentación</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Simulated instruments around the simulated radio. The signal generator is tuned to the radio&apos;s receive frequency; the audio generator&apos;s tone also modulates it.</source>
        <translation>Instrumentos simulados alrededor de la radio simulada. El generador de señales está sintonizado en la frecuencia de recepción de la radio; el tono del generador de audio también lo modula.</translation>
    </message>
    <message>
        <source>No signal</source>
        <translation>Sin señal</translation>
    </message>
    <message>
        <source>Transmitting</source>
        <translation>Transmitiendo</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Recibiendo</translation>
    </message>
    <message>
        <source>Mute open</source>
        <translation>Silenciador abierto</translation>
    </message>
    <message>
        <source>Mute closed</source>
        <translation>Silenciador cerrado</translation>
    </message>
    <message>
        <source>Radio programmed and verified.</source>
        <translation>Radio programada y verificada.</translation>
    </message>
    <message>
        <source>Programming did not finish: the radio may hold part of the new calibration. Program it again.</source>
        <translation>La programación no terminó: la radio puede contener parte de la nueva calibración. Vuelva a programarla.</translation>
    </message>
    <message>
        <source>Programming did not finish: the radio may hold part of the new calibration. Program it again. The calibration it held before is saved in %0:s.</source>
        <translation>La programación no terminó: la radio puede contener parte de la nueva calibración. Vuelva a programarla. La calibración que contenía antes está guardada en %0:s.</translation>
    </message>
    <message>
        <source>The radio&apos;s calibration could not be saved to %0:s: %1:s</source>
        <translation>No se pudo guardar la calibración de la radio en %0:s: %1:s</translation>
    </message>
    <message>
        <source>The radio&apos;s calibration could not be saved before programming; programming goes on without a backup.</source>
        <translation>No se pudo guardar la calibración de la radio antes de programarla; la programación continúa sin copia de seguridad.</translation>
    </message>
    <message>
        <source>The radio&apos;s calibration could not be saved before programming. Program the radio without a backup?</source>
        <translation>No se pudo guardar la calibración de la radio antes de programarla. ¿Programar la radio sin copia de seguridad?</translation>
    </message>
    <message>
        <source>The radio&apos;s calibration could not be saved, so the radio has not been programmed.</source>
        <translation>No se pudo guardar la calibración de la radio, por lo que la radio no se ha programado.</translation>
    </message>
    <message>
        <source>The band of the calibration is not known, so its calibration frequencies cannot be set. The radio has not been programmed.</source>
        <translation>Se desconoce la banda de la calibración, por lo que no se pueden establecer sus frecuencias de calibración. La radio no se ha programado.</translation>
    </message>
    <message>
        <source>The serial port %0:s has gone away: %1:s</source>
        <translation>El puerto serie %0:s ha desaparecido: %1:s</translation>
    </message>
    <message>
        <source>The radio did not answer while it was transmitting and may still be transmitting. Switch the radio off before you disconnect it.</source>
        <translation>La radio no respondió mientras transmitía y puede que siga transmitiendo. Apague la radio antes de desconectarla.</translation>
    </message>
    <message>
        <source>The calibration data has changed since it was last loaded or saved. Save it before you go on?</source>
        <translation>Los datos de calibración han cambiado desde la última vez que se cargaron o guardaron. ¿Guardarlos antes de continuar?</translation>
    </message>
    <message>
        <source>1. Connect a digital current meter in series with the power supply to the radio.</source>
        <translation>1. Conecte un amperímetro digital en serie con la alimentación de la radio.</translation>
    </message>
    <message>
        <source>2. Connect the radio&apos;s antenna connector to a 50 ohm load/input.</source>
        <translation>2. Conecte el conector de antena de la radio a una carga o entrada de 50 ohmios.</translation>
    </message>
    <message>
        <source>3. Set the PA Bias Adjustment slider to 0.</source>
        <translation>3. Coloque el control deslizante Ajuste de la polarización del PA en 0.</translation>
    </message>
    <message>
        <source>4. Note the DC current consumed by the radio.</source>
        <translation>4. Anote la corriente continua que consume la radio.</translation>
    </message>
    <message>
        <source>5. Slowly increase the PA Bias Adjustment slider until the current consumed by the radio increases by the amount indicated on the form.</source>
        <translation>5. Aumente lentamente el control deslizante Ajuste de la polarización del PA hasta que la corriente que consume la radio aumente en la cantidad indicada en la ventana.</translation>
    </message>
    <message>
        <source>6. Select OK to exit and accept the calibrated information, or Cancel to exit without saving the calibrated information.</source>
        <translation>6. Seleccione Aceptar para salir y aceptar los datos de calibración, o Cancelar para salir sin guardar los datos de calibración.</translation>
    </message>
    <message>
        <source>PA Bias Adjustment</source>
        <translation>Ajuste de la polarización del PA</translation>
    </message>
    <message>
        <source>Current Increase</source>
        <translation>Aumento de corriente</translation>
    </message>
    <message>
        <source>1. Connect the radio&apos;s antenna connector directly to the RF power measuring  input.</source>
        <translation>1. Conecte el conector de antena de la radio directamente a la entrada de medida de  potencia RF.</translation>
    </message>
    <message>
        <source>2. Set the calibration test unit&apos;s audio input switch to Off.</source>
        <translation>2. Coloque el conmutador de entrada de audio de la unidad de prueba de calibración en Off.</translation>
    </message>
    <message>
        <source>3. Make sure the input voltage while transmitting is 7.5 V at the radio terminals.</source>
        <translation>3. Asegúrese de que la tensión de entrada durante la transmisión sea de 7,5 V en los bornes de la radio.</translation>
    </message>
    <message>
        <source>4. For the selected frequency, adjust the three power level sliders so the  measured power is as close to the target power output indicated on the form (Low Power, Mid Power and High Power) as possible.</source>
        <translation>4. Para la frecuencia seleccionada, ajuste los tres controles deslizantes de nivel de potencia de modo que la  potencia medida se acerque lo más posible a la potencia objetivo indicada en la ventana (potencia baja, media y alta).</translation>
    </message>
    <message>
        <source>5. Select the next frequency in the Test Frequency list and repeat step 4.</source>
        <translation>5. Seleccione la siguiente frecuencia de la lista Frecuencia de prueba y repita el paso 4.</translation>
    </message>
    <message>
        <source>High Power Adjustment</source>
        <translation>Ajuste de potencia alta</translation>
    </message>
    <message>
        <source>Mid Power Adjustment</source>
        <translation>Ajuste de potencia media</translation>
    </message>
    <message>
        <source>Low Power Adjustment</source>
        <translation>Ajuste de potencia baja</translation>
    </message>
    <message>
        <source>Target Power</source>
        <translation>Potencia objetivo</translation>
    </message>
    <message>
        <source>High Power</source>
        <translation>Potencia alta</translation>
    </message>
    <message>
        <source>Mid Power</source>
        <translation>Potencia media</translation>
    </message>
    <message>
        <source>Low Power</source>
        <translation>Potencia baja</translation>
    </message>
    <message>
        <source>The radio does not have a valid PA Gate Bias Value. Please Calibrate the PA Bias before trying to set the Power Levels.</source>
        <translation>La radio no tiene un valor válido de polarización de puerta del PA. Calibre la polarización del PA antes de ajustar los niveles de potencia.</translation>
    </message>
    <message>
        <source>Watt</source>
        <translation>vatio</translation>
    </message>
    <message>
        <source>Watts</source>
        <translation>vatios</translation>
    </message>
    <message>
        <source>1. Connect the radio&apos;s antenna connector to a high power port of a test set up that can measure frequency.</source>
        <translation>1. Conecte el conector de antena de la radio a un puerto de alta potencia de un equipo de prueba que pueda medir frecuencia.</translation>
    </message>
    <message>
        <source>3. If the Fine TCXO Adjustment slider is outside the range 115 to 140, set it to 127.</source>
        <translation>3. Si el control deslizante Ajuste fino del TCXO está fuera del intervalo de 115 a 140, colóquelo en 127.</translation>
    </message>
    <message>
        <source>4. Adjust the Coarse TCXO Adjustment slider so that the frequency displayed is as  close as possible to the Target Frequency indicated on the form.</source>
        <translation>4. Ajuste el control deslizante Ajuste grueso del TCXO de modo que la frecuencia mostrada se acerque lo  más posible a la Frecuencia objetivo indicada en la ventana.</translation>
    </message>
    <message>
        <source>5. Adjust the Fine TCXO Adjustment slider so that the frequency displayed is as close as possible to the Target Frequency indicated on the form.</source>
        <translation>5. Ajuste el control deslizante Ajuste fino del TCXO de modo que la frecuencia mostrada se acerque lo más posible a la Frecuencia objetivo indicada en la ventana.</translation>
    </message>
    <message>
        <source>Coarse TCXO Adjustment</source>
        <translation>Ajuste grueso del TCXO</translation>
    </message>
    <message>
        <source>Fine TCXO Adjustment</source>
        <translation>Ajuste fino del TCXO</translation>
    </message>
    <message>
        <source>Target Frequency</source>
        <translation>Frecuencia objetivo</translation>
    </message>
    <message>
        <source>NOTE: Ensure that the TCXO Calibration has been completed before doing this test.</source>
        <translation>NOTA: asegúrese de haber completado la calibración del TCXO antes de realizar esta prueba.</translation>
    </message>
    <message>
        <source>3. Note the frequency displayed. It should be close to 162.000000 MHz.</source>
        <translation>3. Anote la frecuencia mostrada. Debe estar cerca de 162,000000 MHz.</translation>
    </message>
    <message>
        <source>4. Adjust the Frequency Offset Adjustment slider so that the frequency displayed is as  close as possible to the Target Frequency (162.002500 MHz).</source>
        <translation>4. Ajuste el control deslizante Ajuste del desplazamiento de frecuencia de modo que la frecuencia mostrada se acerque lo  más posible a la frecuencia objetivo (162,002500 MHz).</translation>
    </message>
    <message>
        <source>5. Select OK to exit and accept the calibrated information, or Cancel to exit without saving the calibrated information.</source>
        <translation>5. Seleccione Aceptar para salir y aceptar los datos de calibración, o Cancelar para salir sin guardar los datos de calibración.</translation>
    </message>
    <message>
        <source>Frequency Offset Adjustment</source>
        <translation>Ajuste del desplazamiento de frecuencia</translation>
    </message>
    <message>
        <source>The radio&apos;s firmware does not support this test (Incorrect calibration database version).</source>
        <translation>El firmware de la radio no admite esta prueba (versión de base de datos de calibración incorrecta).</translation>
    </message>
    <message>
        <source>The radio&apos;s hardware does not support this test (Incorrect radio band type).</source>
        <translation>El hardware de la radio no admite esta prueba (tipo de banda de la radio incorrecto).</translation>
    </message>
    <message>
        <source>Test &amp;Bench</source>
        <translation>&amp;Banco de pruebas</translation>
    </message>
    <message>
        <source>In Test Mode.</source>
        <translation>En modo de prueba.</translation>
    </message>
    <message>
        <source>2. With a power supply connected to the DC service adaptor, adjust the voltage to give an output between 6 and 9 volts.</source>
        <translation>2. Con una fuente de alimentación conectada al adaptador de servicio de CC, ajuste la tensión entre 6 y 9 voltios.</translation>
    </message>
    <message>
        <source>3. Use the digital multimeter to accurately measure the voltage across the two points at the base of the DC service adaptor.</source>
        <translation>3. Mida con precisión con el multímetro digital la tensión entre los dos puntos de la base del adaptador de servicio de CC.</translation>
    </message>
    <message>
        <source>Note: For the %0:s, measure the voltage on the supply pins on the main board.</source>
        <translation>Nota: para el %0:s, mida la tensión en los pines de alimentación de la placa principal.</translation>
    </message>
    <message>
        <source>4. Enter the voltage reading in the Measured Voltage box.</source>
        <translation>4. Introduzca la tensión leída en el cuadro Tensión medida.</translation>
    </message>
    <message>
        <source>Digital Voltage Reading</source>
        <translation>Lectura digital de tensión</translation>
    </message>
    <message>
        <source>Measure Voltage</source>
        <translation>Tensión medida</translation>
    </message>
    <message>
        <source>Command Number</source>
        <translation>Número de comando</translation>
    </message>
    <message>
        <source>Command Description</source>
        <translation>Descripción del comando</translation>
    </message>
    <message>
        <source>Sent String</source>
        <translation>Cadena enviada</translation>
    </message>
    <message>
        <source>Response String</source>
        <translation>Cadena de respuesta</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <source>Radio %0:s, band %1:s, hardware %2:s, firmware %3:s</source>
        <translation>Radio %0:s, banda %1:s, hardware %2:s, firmware %3:s</translation>
    </message>
    <message>
        <source>The Command is invalid.</source>
        <translation>El comando no es válido.</translation>
    </message>
    <message>
        <source>Send command %0:s anyway?</source>
        <translation>¿Enviar de todos modos el comando %0:s?</translation>
    </message>
    <message>
        <source>Waiting for response</source>
        <translation>Esperando respuesta</translation>
    </message>
    <message>
        <source>The history could not be saved to %0:s: %1:s</source>
        <translation>No se pudo guardar el historial en %0:s: %1:s</translation>
    </message>
    <message>
        <source>Save History</source>
        <translation>Guardar historial</translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation>Archivos de texto</translation>
    </message>
    <message>
        <source>This command stops the radio&apos;s processor clock: the radio no longer answers and must be switched off and on again.</source>
        <translation>Este comando detiene el reloj del procesador de la radio: la radio deja de responder y hay que apagarla y volver a encenderla.</translation>
    </message>
    <message>
        <source>This command erases the last error recorded in the radio&apos;s error log; it cannot be read afterwards.</source>
        <translation>Este comando borra el último error registrado en el registro de errores de la radio; después ya no se podrá leer.</translation>
    </message>
    <message>
        <source>Synth Frequency</source>
        <translation>Frecuencia del sintetizador</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>A valid channel is between %0:s and %1:s.</source>
        <translation>Un canal válido está entre %0:s y %1:s.</translation>
    </message>
    <message>
        <source>Prescaler</source>
        <translation>Preescalador</translation>
    </message>
    <message>
        <source>A valid prescaler is between %0:s and %1:s.</source>
        <translation>Un preescalador válido está entre %0:s y %1:s.</translation>
    </message>
    <message>
        <source>Display test</source>
        <translation>Prueba de pantalla</translation>
    </message>
    <message>
        <source>A valid display test value is between %0:s and %1:s.</source>
        <translation>Un valor de prueba de pantalla válido está entre %0:s y %1:s.</translation>
    </message>
    <message>
        <source>Synth reference divider</source>
        <translation>Divisor de referencia del sintetizador</translation>
    </message>
    <message>
        <source>A valid value is between %0:s and %1:s.</source>
        <translation>Un valor válido está entre %0:s y %1:s.</translation>
    </message>
    <message>
        <source>volts</source>
        <translation>voltios</translation>
    </message>
    <message>
        <source>Test Failed.</source>
        <translation>La prueba ha fallado.</translation>
    </message>
    <message>
        <source>No battery reading has come from the radio yet. Wait until the Digital Voltage Reading shows a number, then select OK again.</source>
        <translation>La radio todavía no ha enviado ninguna lectura de batería. Espere a que la lectura digital de tensión muestre un número y seleccione Aceptar de nuevo.</translation>
    </message>
    <message>
        <source>1. Connect the radio&apos;s antenna connector to a high power port of a test set up that can measure frequency modulation.</source>
        <translation>1. Conecte el conector de antena de la radio a un puerto de alta potencia de un equipo de prueba capaz de medir la modulación de frecuencia.</translation>
    </message>
    <message>
        <source>2. Set audio filtering to &lt;50 Hz HPF and &gt;=15 kHz LPF. Turn off de-emphasis and set IF filtering to &gt;50 kHz.</source>
        <translation>2. Ajuste el filtrado de audio a paso alto &lt;50 Hz y paso bajo &gt;=15 kHz. Desactive la de-énfasis y ajuste el filtrado de FI a &gt;50 kHz.</translation>
    </message>
    <message>
        <source>3. Connect the audio signal output to the calibration test unit&apos;s Tx Audio  input and set the audio input switch to Mic Audio.</source>
        <translation>3. Conecte la salida de señal de audio a la entrada Tx Audio de la unidad de prueba de calibración y ponga el conmutador de entrada de audio en Mic Audio.</translation>
    </message>
    <message>
        <source>4. Set the audio generator to give a 1 kHz sinusoidal signal.</source>
        <translation>4. Ajuste el generador de audio para dar una señal senoidal de 1 kHz.</translation>
    </message>
    <message>
        <source>5. Observe the modulated waveform on an oscilloscope and adjust the amplitude of the audio signal to give a maximum response without clipping.</source>
        <translation>5. Observe la forma de onda modulada en un osciloscopio y ajuste la amplitud de la señal de audio para obtener la respuesta máxima sin recorte.</translation>
    </message>
    <message>
        <source>6. Increase the audio level by 20 dB.</source>
        <translation>6. Aumente el nivel de audio en 20 dB.</translation>
    </message>
    <message>
        <source>7. Adjust the frequency of the audio generator from 300 Hz to 3 kHz to find the maximum deviation.</source>
        <translation>7. Varíe la frecuencia del generador de audio de 300 Hz a 3 kHz para encontrar la desviación máxima.</translation>
    </message>
    <message>
        <source>8. Adjust the Deviation Adjustment slider so that the deviation on the modulation  measuring input equals the Target Deviation indicated on the form.</source>
        <translation>8. Ajuste el control Ajuste de desviación de modo que la desviación en la entrada de medida de modulación sea igual a la desviación objetivo indicada en el formulario.</translation>
    </message>
    <message>
        <source>9. Repeat Step 8 for all Test Deviations listed on the form.</source>
        <translation>9. Repita el paso 8 para todas las desviaciones de prueba indicadas en el formulario.</translation>
    </message>
    <message>
        <source>10. Select OK to exit and accept the calibrated information, or Cancel to  exit without saving the calibrated information.</source>
        <translation>10. Seleccione Aceptar para salir y aceptar la información calibrada, o Cancelar para salir sin guardarla.</translation>
    </message>
    <message>
        <source>Deviation Adjustment</source>
        <translation>Ajuste de desviación</translation>
    </message>
    <message>
        <source>Target Deviation</source>
        <translation>Desviación objetivo</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>1. Connect the radio&apos;s antenna connector high power port of a test set up that can measure frequency modulation.</source>
        <translation>1. Conecte el conector de antena de la radio al puerto de alta potencia de un equipo de prueba capaz de medir la modulación de frecuencia.</translation>
    </message>
    <message>
        <source>2. Set audio filtering to &lt;20 Hz HPF and &gt;15 kHz LPF. Turn off de-emphasis and set IF filtering to &gt;50 kHz.</source>
        <translation>2. Ajuste el filtrado de audio a paso alto &lt;20 Hz y paso bajo &gt;15 kHz. Desactive la de-énfasis y ajuste el filtrado de FI a &gt;50 kHz.</translation>
    </message>
    <message>
        <source>3. Connect the audio signal output to the calibration test unit&apos;s Tx Audio  input and set the audio input switch to Mod Audio.</source>
        <translation>3. Conecte la salida de señal de audio a la entrada Tx Audio de la unidad de prueba de calibración y ponga el conmutador de entrada de audio en Mod Audio.</translation>
    </message>
    <message>
        <source>4. Set the frequency of generated audio signal to 70 Hz and adjust the amplitude to give a deviation as close as possible to the Target Base Deviation indicated on the form.</source>
        <translation>4. Ajuste la frecuencia de la señal de audio generada a 70 Hz y ajuste la amplitud para obtener una desviación lo más cercana posible a la desviación base objetivo indicada en el formulario.</translation>
    </message>
    <message>
        <source>5. Set the signal frequency to 7 kHz and adjust the VCO Modulation Adjustment slider to reset the deviation as close as possible to the Target Base Deviation indicated on the form.</source>
        <translation>5. Ajuste la frecuencia de la señal a 7 kHz y ajuste el control Ajuste de modulación del VCO para devolver la desviación lo más cerca posible de la desviación base objetivo indicada en el formulario.</translation>
    </message>
    <message>
        <source>6. Recheck the deviation at 70 Hz, and repeat Steps 4 and 5 until the deviation at both 70 Hz and 7 kHz is as close to the Target Base Deviation indicated on the form as possible.</source>
        <translation>6. Vuelva a comprobar la desviación a 70 Hz y repita los pasos 4 y 5 hasta que la desviación a 70 Hz y a 7 kHz sea lo más cercana posible a la desviación base objetivo indicada en el formulario.</translation>
    </message>
    <message>
        <source>7. Set the audio signal to 7 kHz.</source>
        <translation>7. Ajuste la señal de audio a 7 kHz.</translation>
    </message>
    <message>
        <source>8. In each box under Measured Deviations, record the signal deviation by first clicking in the box and then recording the value shown on the modulation measuring input.</source>
        <translation>8. En cada cuadro de Desviaciones medidas, anote la desviación de la señal haciendo clic primero en el cuadro y anotando luego el valor mostrado en la entrada de medida de modulación.</translation>
    </message>
    <message>
        <source>9. Select OK to exit and accept the calibrated information, or Cancel to  exit without saving the calibrated information.</source>
        <translation>9. Seleccione Aceptar para salir y aceptar la información calibrada, o Cancelar para salir sin guardarla.</translation>
    </message>
    <message>
        <source>VCO Modulation Adjustment</source>
        <translation>Ajuste de modulación del VCO</translation>
    </message>
    <message>
        <source>Measured Deviations</source>
        <translation>Desviaciones medidas</translation>
    </message>
    <message>
        <source>at</source>
        <translation>a</translation>
    </message>
    <message>
        <source>RSSI Thresholds</source>
        <translation>Umbrales RSSI</translation>
    </message>
    <message>
        <source>1. Ensure the external PTT on the calibration test unit is set to Rx.</source>
        <translation>1. Asegúrese de que el PTT externo de la unidad de prueba de calibración está en Rx.</translation>
    </message>
    <message>
        <source>3. Set the RF signal to the Test Frequency and Test Deviation indicated on the form, modulate a 1 kHz signal.</source>
        <translation>3. Ajuste la señal de RF a la frecuencia y desviación de prueba indicadas en el formulario, modulada con una señal de 1 kHz.</translation>
    </message>
    <message>
        <source>4. Set the RF signal power to %0:s dBm and select the Calibrate L0 button.</source>
        <translation>4. Ajuste la potencia de la señal de RF a %0:s dBm y seleccione el botón Calibrar L0.</translation>
    </message>
    <message>
        <source>5. Set the RF signal power to %0:s dBm and select the Calibrate L2 button.</source>
        <translation>5. Ajuste la potencia de la señal de RF a %0:s dBm y seleccione el botón Calibrar L2.</translation>
    </message>
    <message>
        <source>RF Power In for L0</source>
        <translation>Potencia de RF de entrada para L0</translation>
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
        <translation>Calibrar L0</translation>
    </message>
    <message>
        <source>RF Power In for L2</source>
        <translation>Potencia de RF de entrada para L2</translation>
    </message>
    <message>
        <source>L2 RSSI</source>
        <translation>RSSI L2</translation>
    </message>
    <message>
        <source>Calibrate L2</source>
        <translation>Calibrar L2</translation>
    </message>
    <message>
        <source>2. Connect the SINAD metering input to the calibration test unit&apos;s SINAD  output.</source>
        <translation>2. Conecte la entrada de medida SINAD a la salida SINAD de la unidad de prueba de calibración.</translation>
    </message>
    <message>
        <source>3. Set the calibration test unit&apos;s dummy load switch to Load.</source>
        <translation>3. Ponga el conmutador de carga ficticia de la unidad de prueba de calibración en Load.</translation>
    </message>
    <message>
        <source>4. Connect the radio&apos;s antenna connector to the RF signal output.</source>
        <translation>4. Conecte el conector de antena de la radio a la salida de señal de RF.</translation>
    </message>
    <message>
        <source>5. Set the RF signal to the Test Frequency indicated on the form.</source>
        <translation>5. Ajuste la señal de RF a la frecuencia de prueba indicada en el formulario.</translation>
    </message>
    <message>
        <source>6. Set the RF signal to the Test Deviation indicated on the form and modulate a 1 kHz signal.</source>
        <translation>6. Ajuste la señal de RF a la desviación de prueba indicada en el formulario, modulada con una señal de 1 kHz.</translation>
    </message>
    <message>
        <source>7. For the opening level, adjust the signal power so that the SINAD reads 12 dB.</source>
        <translation>7. Para el nivel de apertura, ajuste la potencia de la señal de modo que el SINAD indique 12 dB.</translation>
    </message>
    <message>
        <source>Note: Steps 8 and 10 can automatically be carried out by pressing the appropriate &apos;AutoAdjust&apos; button; however, you must still adjust the signal power for the appropriate SINAD.</source>
        <translation>Nota: los pasos 8 y 10 pueden realizarse automáticamente con el botón &apos;Ajuste automático&apos; correspondiente; no obstante, debe seguir ajustando la potencia de la señal para el SINAD adecuado.</translation>
    </message>
    <message>
        <source>8. Adjust the Mute Open Adjustment slider until a single increment causes Mute Status to change from Closed to Open. If this changes over an  increment greater than one, adjust the Mute Open Adjustment slider until Mute Status reads Closed and repeat this step.</source>
        <translation>8. Ajuste el control Ajuste de apertura del silenciador hasta que un solo paso haga que el estado del silenciador cambie de Cerrado a Abierto. Si el cambio requiere más de un paso, ajuste el control Ajuste de apertura del silenciador hasta que el estado del silenciador indique Cerrado y repita este paso.</translation>
    </message>
    <message>
        <source>9. For the closing level, decrease the RF signal power by the value indicated on the form.</source>
        <translation>9. Para el nivel de cierre, reduzca la potencia de la señal de RF en el valor indicado en el formulario.</translation>
    </message>
    <message>
        <source>10. Adjust the Mute Close Adjustment slider until a single increment causes Mute  Status to change from Open to Closed. If this changes over an  increment greater than one, adjust the Mute Closed Adjustment slider until Mute  Status reads Open and repeat this step.</source>
        <translation>10. Ajuste el control Ajuste de cierre del silenciador hasta que un solo paso haga que el estado del silenciador cambie de Abierto a Cerrado. Si el cambio requiere más de un paso, ajuste el control Ajuste de cierre del silenciador hasta que el estado del silenciador indique Abierto y repita este paso.</translation>
    </message>
    <message>
        <source>11. Repeat steps 5 to 10 for all Test Deviations indicated on the form.</source>
        <translation>11. Repita los pasos 5 a 10 para todas las desviaciones de prueba indicadas en el formulario.</translation>
    </message>
    <message>
        <source>12. Select OK to exit and accept the calibrated information, or Cancel to  exit without saving the calibrated information.</source>
        <translation>12. Seleccione Aceptar para salir y aceptar la información calibrada, o Cancelar para salir sin guardarla.</translation>
    </message>
    <message>
        <source>16 ohms</source>
        <translation>16 ohmios</translation>
    </message>
    <message>
        <source>Test Load</source>
        <translation>Carga de prueba</translation>
    </message>
    <message>
        <source>Mute Status</source>
        <translation>Estado del silenciador</translation>
    </message>
    <message>
        <source>Mute Open Adjustment</source>
        <translation>Ajuste de apertura del silenciador</translation>
    </message>
    <message>
        <source>Mute Close Adjustment</source>
        <translation>Ajuste de cierre del silenciador</translation>
    </message>
    <message>
        <source>Auto Adjust</source>
        <translation>Ajuste automático</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Cerrado</translation>
    </message>
    <message>
        <source>Error in ReturnMuteStatus</source>
        <translation>Error en ReturnMuteStatus</translation>
    </message>
    <message>
        <source>The Closing level is set excessively below the Opening level, Please re-adjust.</source>
        <translation>El nivel de cierre está demasiado por debajo del nivel de apertura; vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>Attempting the Autoset squelch. Please wait.....</source>
        <translation>Intentando el ajuste automático del silenciador. Espere.....</translation>
    </message>
    <message>
        <source>Pass %0:s of %1:s</source>
        <translation>Pasada %0:s de %1:s</translation>
    </message>
    <message>
        <source>Autoset squelch successful.</source>
        <translation>Ajuste automático del silenciador correcto.</translation>
    </message>
    <message>
        <source>Autoset squelch failed.</source>
        <translation>El ajuste automático del silenciador ha fallado.</translation>
    </message>
    <message>
        <source>Maximum Volume Threshold</source>
        <translation>Umbral de volumen máximo</translation>
    </message>
    <message>
        <source>1. Connect the oscilloscope across the calibration test unit&apos;s SINAD output.</source>
        <translation>1. Conecte el osciloscopio a la salida SINAD de la unidad de prueba de calibración.</translation>
    </message>
    <message>
        <source>2. On the calibration test unit, ensure the external PTT is set to Rx, the audio output switch is set to load. and the dummy load switch is set to  the Test Load specified on the form.</source>
        <translation>2. En la unidad de prueba de calibración, asegúrese de que el PTT externo está en Rx, el conmutador de salida de audio en carga y el conmutador de carga ficticia en la carga de prueba indicada en el formulario.</translation>
    </message>
    <message>
        <source>3. Connect the radio&apos;s antenna connector to the RF signal output.</source>
        <translation>3. Conecte el conector de antena de la radio a la salida de señal de RF.</translation>
    </message>
    <message>
        <source>4. Set the RF signal to the Test Frequency and Test Deviation indicated on the form at a power of -47 dBm, and modulate a 1 kHz signal.</source>
        <translation>4. Ajuste la señal de RF a la frecuencia y desviación de prueba indicadas en el formulario con una potencia de -47 dBm, modulada con una señal de 1 kHz.</translation>
    </message>
    <message>
        <source>5. Ensure that the radio&apos;s volume control is set to its maximum position.</source>
        <translation>5. Asegúrese de que el control de volumen de la radio está en su posición máxima.</translation>
    </message>
    <message>
        <source>6. Change the Volume Adjustment slider to the Target Amplitude indicated on the form.</source>
        <translation>6. Mueva el control Ajuste de volumen hasta la amplitud objetivo indicada en el formulario.</translation>
    </message>
    <message>
        <source>7. Select OK to exit and accept the calibrated information, or Cancel to exit without saving the calibrated information.</source>
        <translation>7. Seleccione Aceptar para salir y aceptar la información calibrada, o Cancelar para salir sin guardarla.</translation>
    </message>
    <message>
        <source>Volume Adjustment</source>
        <translation>Ajuste de volumen</translation>
    </message>
    <message>
        <source>Target Amplitude</source>
        <translation>Amplitud objetivo</translation>
    </message>
    <message>
        <source>8 Vpp</source>
        <translation>8 Vpp</translation>
    </message>
    <message>
        <source>Setting up Calibration Test  - Please wait.</source>
        <translation>Preparando la prueba de calibración  - Espere, por favor.</translation>
    </message>
    <message>
        <source>In Test Mode</source>
        <translation>En modo de prueba</translation>
    </message>
    <message>
        <source>Set value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Force DTMF</source>
        <translation>Forzar DTMF</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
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
        <translation>1. Introduzca las desviaciones de señalización necesarias.</translation>
    </message>
    <message>
        <source>2. Select OK to exit and accept the calibrated information, or Cancel to  exit without saving the calibrated information.</source>
        <translation>2. Seleccione Aceptar para salir y aceptar los datos de calibración, o Cancelar para salir sin guardar los datos de calibración.</translation>
    </message>
    <message>
        <source>Note: This window contains advanced settings. These should only be altered under special circumstances.</source>
        <translation>Nota: esta ventana contiene configuración avanzada. Solo debe modificarse en circunstancias especiales.</translation>
    </message>
    <message>
        <source>DSP Signalling Deviations</source>
        <translation>Desviaciones de señalización DSP</translation>
    </message>
    <message>
        <source>(10...255)</source>
        <translation>(10...255)</translation>
    </message>
    <message>
        <source>Band Information</source>
        <translation>Información de banda</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Frequency 0</source>
        <translation>Frecuencia 0</translation>
    </message>
    <message>
        <source>Frequency 1</source>
        <translation>Frecuencia 1</translation>
    </message>
    <message>
        <source>Frequency 2</source>
        <translation>Frecuencia 2</translation>
    </message>
    <message>
        <source>Frequency 3</source>
        <translation>Frecuencia 3</translation>
    </message>
    <message>
        <source>Frequency 4</source>
        <translation>Frecuencia 4</translation>
    </message>
    <message>
        <source>Rx Test Frequencies</source>
        <translation>Frecuencias de prueba Rx</translation>
    </message>
    <message>
        <source>Tx Test Frequencies</source>
        <translation>Frecuencias de prueba Tx</translation>
    </message>
    <message>
        <source>RF Power Reduction (Modulation / Hardware)</source>
        <translation>Reducción de potencia RF (modulación / hardware)</translation>
    </message>
    <message>
        <source>Narrow / Narrow</source>
        <translation>Estrecha / Estrecho</translation>
    </message>
    <message>
        <source>Medium / Narrow</source>
        <translation>Media / Estrecho</translation>
    </message>
    <message>
        <source>Wide / Narrow</source>
        <translation>Ancha / Estrecho</translation>
    </message>
    <message>
        <source>Medium / Wide</source>
        <translation>Media / Ancho</translation>
    </message>
    <message>
        <source>Wide / Wide</source>
        <translation>Ancha / Ancho</translation>
    </message>
    <message>
        <source>IF Offset</source>
        <translation>Desplazamiento de FI</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>PA Bias Current and Power Ratios</source>
        <translation>Corriente de polarización del PA y relaciones de potencia</translation>
    </message>
    <message>
        <source>High Power Value</source>
        <translation>Valor de potencia alta</translation>
    </message>
    <message>
        <source>Mid Power Ratio</source>
        <translation>Relación de potencia media</translation>
    </message>
    <message>
        <source>Low Power Ratio</source>
        <translation>Relación de potencia baja</translation>
    </message>
    <message>
        <source>Max Open</source>
        <translation>Apertura máx.</translation>
    </message>
    <message>
        <source>Min Open New</source>
        <translation>Apertura mín. nueva</translation>
    </message>
    <message>
        <source>Min Open Old</source>
        <translation>Apertura mín. antigua</translation>
    </message>
    <message>
        <source>Max Close</source>
        <translation>Cierre máx.</translation>
    </message>
    <message>
        <source>Min Close New</source>
        <translation>Cierre mín. nuevo</translation>
    </message>
    <message>
        <source>Min Close Old</source>
        <translation>Cierre mín. antiguo</translation>
    </message>
    <message>
        <source>Modulation / Hardware</source>
        <translation>Modulación / hardware</translation>
    </message>
    <message>
        <source>Reset to Original Settings</source>
        <translation>Restablecer la configuración original</translation>
    </message>
    <message>
        <source>This action will cause all changes to be lost. Continue?</source>
        <translation>Esta acción hará que se pierdan todos los cambios. ¿Continuar?</translation>
    </message>
    <message>
        <source>The file %0:s could not be renamed.</source>
        <translation>No se pudo cambiar el nombre del archivo %0:s.</translation>
    </message>
    <message>
        <source>The serial port %0:s does not exist.</source>
        <translation>El puerto serie %0:s no existe.</translation>
    </message>
    <message>
        <source>Permission denied on the serial port %0:s: add your user to the &apos;dialout&apos; group.</source>
        <translation>Permiso denegado en el puerto serie %0:s: añada su usuario al grupo &apos;dialout&apos;.</translation>
    </message>
    <message>
        <source>The serial port %0:s is in use by another program.</source>
        <translation>El puerto serie %0:s está siendo usado por otro programa.</translation>
    </message>
    <message>
        <source>The serial port %0:s cannot be opened: %1:s</source>
        <translation>No se puede abrir el puerto serie %0:s: %1:s</translation>
    </message>
    <message>
        <source>RSSI readings</source>
        <translation>Lecturas de RSSI</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Pico</translation>
    </message>
    <message>
        <source>The working database %0:s cannot be opened: %1:s</source>
        <translation>No se puede abrir la base de datos de trabajo %0:s: %1:s</translation>
    </message>
    <message>
        <source>Start again from the database shipped with the program? The calibration fields of the working database are not kept, but its file is.</source>
        <translation>¿Empezar de nuevo con la base de datos suministrada con el programa? Los campos de calibración de la base de datos de trabajo no se conservan, pero su archivo sí.</translation>
    </message>
    <message>
        <source>The database that could not be opened is kept as %0:s.</source>
        <translation>La base de datos que no se pudo abrir se conserva como %0:s.</translation>
    </message>
    <message>
        <source>The calibration item&apos;s checksum does not match its contents.</source>
        <translation>La suma de comprobación del elemento de calibración no coincide con su contenido.</translation>
    </message>
    <message>
        <source>Load it anyway?</source>
        <translation>¿Desea cargarlo de todos modos?</translation>
    </message>
    <message>
        <source>The line --- that ends its header is missing.</source>
        <translation>Falta la línea --- que cierra su encabezado.</translation>
    </message>
    <message>
        <source>%0:s is not a calibration file.</source>
        <translation>%0:s no es un archivo de calibración.</translation>
    </message>
    <message>
        <source>Line %0:s is not a record line.</source>
        <translation>La línea %0:s no es una línea de registro.</translation>
    </message>
    <message>
        <source>Line %0:s announces %1:s bytes; a line holds at most %2:s.</source>
        <translation>La línea %0:s anuncia %1:s bytes; una línea contiene como máximo %2:s.</translation>
    </message>
    <message>
        <source>Line %0:s does not hold the %1:s bytes it announces.</source>
        <translation>La línea %0:s no contiene los %1:s bytes que anuncia.</translation>
    </message>
    <message>
        <source>Line %0:s fails its check byte.</source>
        <translation>La línea %0:s no coincide con su byte de comprobación.</translation>
    </message>
    <message>
        <source>Line %0:s has sequence number %1:s where %2:s belongs.</source>
        <translation>La línea %0:s tiene el número de secuencia %1:s en lugar de %2:s.</translation>
    </message>
    <message>
        <source>Item 0 appears more than once (line %0:s).</source>
        <translation>El elemento 0 aparece más de una vez (línea %0:s).</translation>
    </message>
    <message>
        <source>The calibration item appears more than once (line %0:s).</source>
        <translation>El elemento de calibración aparece más de una vez (línea %0:s).</translation>
    </message>
    <message>
        <source>The calibration item does not follow item 0.</source>
        <translation>El elemento de calibración no va después del elemento 0.</translation>
    </message>
    <message>
        <source>Item 0 is missing.</source>
        <translation>Falta el elemento 0.</translation>
    </message>
    <message>
        <source>The calibration item is missing.</source>
        <translation>Falta el elemento de calibración.</translation>
    </message>
    <message>
        <source>Item 0 holds %0:s bytes instead of 28 or 32.</source>
        <translation>El elemento 0 contiene %0:s bytes en lugar de 28 o 32.</translation>
    </message>
    <message>
        <source>Item 0 names calibration database version %0:s, which has no calibration item.</source>
        <translation>El elemento 0 indica la versión %0:s de la base de datos de calibración, que no tiene elemento de calibración.</translation>
    </message>
    <message>
        <source>The calibration item holds %0:s bytes instead of the %1:s of calibration database version %2:s.</source>
        <translation>El elemento de calibración contiene %0:s bytes en lugar de los %1:s de la versión %2:s de la base de datos de calibración.</translation>
    </message>
    <message>
        <source>This calibration is for calibration database version %0:s; the radio has version %1:s. The radio has not been programmed.</source>
        <translation>Esta calibración es para la versión %0:s de la base de datos de calibración; la radio tiene la versión %1:s. La radio no se ha programado.</translation>
    </message>
    <message>
        <source>This calibration is for a band %0:s radio (%1:s); the radio is band %2:s (%3:s). The radio has not been programmed.</source>
        <translation>Esta calibración es para una radio de la banda %0:s (%1:s); la radio es de la banda %2:s (%3:s). La radio no se ha programado.</translation>
    </message>
    <message>
        <source>This calibration was made for the radio %0:s; the radio on the port is %1:s. Program it with the other radio&apos;s calibration?</source>
        <translation>Esta calibración se hizo para la radio %0:s; la radio del puerto es la %1:s. ¿Desea programarla con la calibración de la otra radio?</translation>
    </message>
    <message>
        <source>This calibration was made for the radio %0:s; the radio on the port is %1:s. The radio has not been programmed.</source>
        <translation>Esta calibración se hizo para la radio %0:s; la radio del puerto es la %1:s. La radio no se ha programado.</translation>
    </message>
    <message>
        <source>Programming the radio %0:s (started %1:s) did not finish: the radio may hold part of a calibration. Its calibration from before was not saved. Program it again with its own calibration.</source>
        <translation>La programación de la radio %0:s (iniciada el %1:s) no terminó: la radio puede contener parte de una calibración. Su calibración anterior no se guardó. Vuelva a programarla con su propia calibración.</translation>
    </message>
    <message>
        <source>Programming the radio %0:s (started %1:s) did not finish: the radio may hold part of a calibration. Its calibration from before is saved in %2:s. To put it back, open that file, then Radio &gt; Program.</source>
        <translation>La programación de la radio %0:s (iniciada el %1:s) no terminó: la radio puede contener parte de una calibración. Su calibración anterior está guardada en %2:s. Para restaurarla, abra ese archivo y luego Radio &gt; Programar.</translation>
    </message>
    <message>
        <source>Programming the radio %0:s (started %1:s) did not finish: the radio may hold part of a calibration. Its calibration from before is saved in %2:s. To put it back: kovcal program --port %3:s %2:s</source>
        <translation>La programación de la radio %0:s (iniciada el %1:s) no terminó: la radio puede contener parte de una calibración. Su calibración anterior está guardada en %2:s. Para restaurarla: kovcal program --port %3:s %2:s</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>%0:s is too large to be read: it holds more than %1:s.</source>
        <translation>%0:s es demasiado grande para leerlo: contiene más de %1:s.</translation>
    </message>
    <message>
        <source>%0:s cannot be read: %1:s</source>
        <translation>No se puede leer %0:s: %1:s</translation>
    </message>
    <message>
        <source>%0:s is a folder, not a file.</source>
        <translation>%0:s es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>%0:s is not a regular file.</source>
        <translation>%0:s no es un archivo normal.</translation>
    </message>
    <message>
        <source>%0:s: a list may name further lists at most %1:s deep.</source>
        <translation>%0:s: una lista puede nombrar otras listas hasta %1:s niveles como máximo.</translation>
    </message>
    <message>
        <source>The working database %0:s is left as it is.</source>
        <translation>La base de datos de trabajo %0:s se deja tal como está.</translation>
    </message>
    <message>
        <source>The database key set as %0:s (group [%1:s] of %2:s) is wrong: the calibration database shipped with the program does not open with it. Correct the setting, or remove it to use the program&apos;s own key.</source>
        <translation>La clave de base de datos definida en %0:s (grupo [%1:s] de %2:s) es incorrecta: la base de datos de calibración suministrada con el programa no se abre con ella. Corrija el ajuste o elimínelo para usar la clave propia del programa.</translation>
    </message>
    <message>
        <source>the table %0:s has no column %1:s</source>
        <translation>la tabla %0:s no tiene la columna %1:s</translation>
    </message>
    <message>
        <source>the table %0:s has no columns %1:s</source>
        <translation>la tabla %0:s no tiene las columnas %1:s</translation>
    </message>
    <message>
        <source>the table %0:s is missing</source>
        <translation>falta la tabla %0:s</translation>
    </message>
    <message>
        <source>the tables %0:s are missing</source>
        <translation>faltan las tablas %0:s</translation>
    </message>
    <message>
        <source>Decrease RF Signal Power By</source>
        <translation>Reducir la potencia de la señal de RF en</translation>
    </message>
    <message>
        <source>Autoset squelch found the threshold %0:s, outside the limits of %1:s to %2:s for this test deviation. The threshold stays at %3:s; check the RF signal power and try again.</source>
        <translation>El ajuste automático del silenciador encontró el umbral %0:s, fuera de los límites de %1:s a %2:s para esta desviación de prueba. El umbral se mantiene en %3:s; compruebe la potencia de la señal de RF e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The calibration file %0:s does not exist.</source>
        <translation>El archivo de calibración %0:s no existe.</translation>
    </message>
    <message>
        <source>%0:s is a folder, not a calibration file.</source>
        <translation>%0:s es una carpeta, no un archivo de calibración.</translation>
    </message>
    <message>
        <source>The calibration file %0:s cannot be read: %1:s</source>
        <translation>No se puede leer el archivo de calibración %0:s: %1:s</translation>
    </message>
    <message>
        <source>The program starts on the default calibration.</source>
        <translation>El programa se inicia con la calibración predeterminada.</translation>
    </message>
    <message>
        <source>Reading a radio will erase existing data in this application. Continue?</source>
        <translation>La lectura de una radio borrará los datos existentes en esta aplicación. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Programming a radio will erase existing data in the radio. Continue?</source>
        <translation>La programación de una radio borrará los datos existentes en la radio. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Changing the application&apos;s language will cause the default data to be loaded. Continue?</source>
        <translation>Al cambiar el idioma de la aplicación se cargarán los datos predeterminados. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Note: %0:s dBm is a standard RSSI level; your locality may require a different level.</source>
        <translation>Nota: %0:s dBm es un nivel RSSI estándar; su localidad puede requerir un nivel diferente.</translation>
    </message>
    <message>
        <source>Stop Calibrate All</source>
        <translation>Detener la calibración completa</translation>
    </message>
    <message>
        <source>the radio&apos;s calibration database version %0:s has no room for it</source>
        <translation>la versión %0:s de la base de calibración de la radio no lo admite</translation>
    </message>
    <message>
        <source>the radio&apos;s band %0:s does not support it</source>
        <translation>la banda %0:s de la radio no lo admite</translation>
    </message>
    <message>
        <source>Calibrate All: step %0:s of %1:s, %2:s</source>
        <translation>Calibración completa: paso %0:s de %1:s, %2:s</translation>
    </message>
    <message>
        <source>Calibrate All stopped: the radio was not read, so nothing was calibrated.</source>
        <translation>Calibración completa detenida: la radio no se leyó, así que no se calibró nada.</translation>
    </message>
    <message>
        <source>Calibrate All was stopped: %0:s of %1:s procedures calibrated.</source>
        <translation>Calibración completa detenida: %0:s de %1:s procedimientos calibrados.</translation>
    </message>
    <message>
        <source>Calibrate All stopped: the radio stopped answering. %0:s of %1:s procedures calibrated.</source>
        <translation>Calibración completa detenida: la radio dejó de responder. %0:s de %1:s procedimientos calibrados.</translation>
    </message>
    <message>
        <source>Calibrate All calibrated nothing: every procedure was cancelled.</source>
        <translation>La calibración completa no calibró nada: se canceló cada procedimiento.</translation>
    </message>
    <message>
        <source>Calibrate All calibrated nothing.</source>
        <translation>La calibración completa no calibró nada.</translation>
    </message>
    <message>
        <source>Calibrate All is finished: %0:s of %1:s procedures calibrated.</source>
        <translation>La calibración completa ha terminado: %0:s de %1:s procedimientos calibrados.</translation>
    </message>
    <message>
        <source>%0:s: calibrated</source>
        <translation>%0:s: calibrado</translation>
    </message>
    <message>
        <source>%0:s: cancelled</source>
        <translation>%0:s: cancelado</translation>
    </message>
    <message>
        <source>%0:s: not possible on this radio</source>
        <translation>%0:s: no es posible en esta radio</translation>
    </message>
    <message>
        <source>%0:s: failed</source>
        <translation>%0:s: falló</translation>
    </message>
    <message>
        <source>%0:s: skipped, %1:s</source>
        <translation>%0:s: omitido, %1:s</translation>
    </message>
    <message>
        <source>%0:s: not run</source>
        <translation>%0:s: no realizado</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Calibrate All: reading the radio</source>
        <translation>Calibración completa: leyendo la radio</translation>
    </message>
    <message>
        <source>Calibrate All: next, step %0:s of %1:s, %2:s</source>
        <translation>Calibración completa: a continuación, paso %0:s de %1:s, %2:s</translation>
    </message>
    <message>
        <source>Serial traces: %0:s</source>
        <translation>Trazas serie: %0:s</translation>
    </message>
    <message>
        <source>%0:s is not a web address (http or https) and is not opened. Correct it in Preferences.</source>
        <translation>%0:s no es una dirección web (http o https) y no se abre. Corríjala en Preferencias.</translation>
    </message>
    <message>
        <source>The file %0:s is no longer there. It has been taken off the list of recent files.</source>
        <translation>El archivo %0:s ya no existe. Se ha quitado de la lista de archivos recientes.</translation>
    </message>
    <message>
        <source>Calibrate All stops when this procedure window closes.</source>
        <translation>La calibración completa se detendrá al cerrar esta ventana de procedimiento.</translation>
    </message>
    <message>
        <source>Peak - 3</source>
        <translation>Pico - 3</translation>
    </message>
    <message>
        <source>Enter the parameter of command %0:s.</source>
        <translation>Introduzca el parámetro del comando %0:s.</translation>
    </message>
    <message>
        <source>The radio refused the test command %0:s: %1:s</source>
        <translation>La radio rechazó el comando de prueba %0:s: %1:s</translation>
    </message>
    <message>
        <source>The values in red lie outside the range this window accepts. Type a value in range before you select OK.</source>
        <translation>Los valores en rojo están fuera del intervalo que admite esta ventana. Escriba un valor dentro del intervalo antes de seleccionar Aceptar.</translation>
    </message>
    <message>
        <source>%0:s % gives the DSP level %1:s, which does not fit the radio (0 to 65535). Check the conversion table.</source>
        <translation>%0:s % da el nivel DSP %1:s, que no cabe en la radio (0 a 65535). Compruebe la tabla de conversión.</translation>
    </message>
    <message>
        <source>The calibration loaded is not that of the radio on the port (serial number %0:s, %1:s). Read this radio first, so that the results go into its own calibration?</source>
        <translation>La calibración cargada no es la de la radio del puerto (número de serie %0:s, %1:s). ¿Leer primero esta radio, para que los resultados vayan a su propia calibración?</translation>
    </message>
    <message>
        <source>The results could not be stored.</source>
        <translation>No se pudieron guardar los resultados.</translation>
    </message>
    <message>
        <source>The radio may still be transmitting.</source>
        <translation>Es posible que la radio siga transmitiendo.</translation>
    </message>
    <message>
        <source>%0:s holds no value: the slider starts at %1:s.</source>
        <translation>%0:s no tiene valor: el control deslizante empieza en %1:s.</translation>
    </message>
    <message>
        <source>The stored %0:s of %1:s lies outside the slider&apos;s range (%2:s to %3:s): %4:s is shown and used.</source>
        <translation>El valor guardado de %0:s, %1:s, está fuera del intervalo del control deslizante (%2:s a %3:s): se muestra y se usa %4:s.</translation>
    </message>
    <message>
        <source>OK stores the results only when every step is done. Still to do: %0:s.</source>
        <translation>Aceptar solo guarda los resultados cuando se han hecho todos los pasos. Falta: %0:s.</translation>
    </message>
    <message>
        <source>The deviation measured at %0:s MHz gives a balance of %1:s, which the radio cannot hold (0 to 255). Check the reading.</source>
        <translation>La desviación medida a %0:s MHz da un equilibrio de %1:s, que la radio no puede contener (0 a 255). Compruebe la lectura.</translation>
    </message>
    <message>
        <source>The PA bias is 0, so the current has not risen. Raise the PA Bias Adjustment slider until the current has risen by %0:s, then select OK.</source>
        <translation>La polarización del PA es 0, así que la corriente no ha subido. Suba el control de ajuste de polarización del PA hasta que la corriente haya subido %0:s y seleccione Aceptar.</translation>
    </message>
    <message>
        <source>no power (setting 0)</source>
        <translation>sin potencia (ajuste 0)</translation>
    </message>
    <message>
        <source>%0:s, setting %1:s</source>
        <translation>%0:s, ajuste %1:s</translation>
    </message>
    <message>
        <source>The Frequency Offset Adjustment of %0:s gives an offset of %1:s, which the radio cannot hold (0 to 255). Pull the carrier up from the TCXO coarse setting %2:s to the target frequency.</source>
        <translation>El ajuste de desplazamiento de frecuencia %0:s da un desplazamiento de %1:s, que la radio no puede contener (0 a 255). Suba la portadora desde el ajuste grueso del TCXO %2:s hasta la frecuencia objetivo.</translation>
    </message>
    <message>
        <source>The stored volume of %0:s lies outside this radio&apos;s volume pot (0 to %1:s): %2:s is shown and used.</source>
        <translation>El volumen guardado de %0:s está fuera del potenciómetro de volumen de esta radio (0 a %1:s): se muestra y se usa %2:s.</translation>
    </message>
    <message>
        <source>This bench has no instrument that reads this: adjust the setting by hand.</source>
        <translation>Este banco no tiene ningún instrumento que lea esta medida: ajuste el valor a mano.</translation>
    </message>
    <message>
        <source>The target cannot be reached: at %0:s, the end of the setting&apos;s range, the instrument reads %1:s against a target of %2:s. Check the radio and the bench.</source>
        <translation>No se puede alcanzar el objetivo: en %0:s, el final del rango del ajuste, el instrumento lee %1:s frente a un objetivo de %2:s. Compruebe la radio y el banco.</translation>
    </message>
    <message>
        <source>The bench profile %0:s cannot be read.</source>
        <translation>No se puede leer el perfil de banco %0:s.</translation>
    </message>
    <message>
        <source>The bench profile %0:s has settings outside an instrument&apos;s group: %1:s</source>
        <translation>El perfil de banco %0:s tiene ajustes fuera del grupo de un instrumento: %1:s</translation>
    </message>
    <message>
        <source>The bench profile %0:s names an unknown instrument [%1:s]; the instruments are %2:s.</source>
        <translation>El perfil de banco %0:s nombra un instrumento desconocido [%1:s]; los instrumentos son %2:s.</translation>
    </message>
    <message>
        <source>The bench profile %0:s gives the %1:s a time-out that is not a number of milliseconds: %2:s</source>
        <translation>El perfil de banco %0:s da al instrumento «%1:s» un tiempo de espera que no es un número de milisegundos: %2:s</translation>
    </message>
    <message>
        <source>The bench profile %0:s gives the %1:s a nominal voltage that is not a number of volts: %2:s</source>
        <translation>El perfil de banco %0:s da al instrumento «%1:s» una tensión nominal que no es un número de voltios: %2:s</translation>
    </message>
    <message>
        <source>The bench profile %0:s has the setting %1:s, which the %2:s does not know (its commands are %3:s).</source>
        <translation>El perfil de banco %0:s tiene el ajuste %1:s, que el instrumento «%2:s» no conoce (sus comandos son %3:s).</translation>
    </message>
    <message>
        <source>The bench profile %0:s has the setting %1:s, which the %2:s does not know.</source>
        <translation>El perfil de banco %0:s tiene el ajuste %1:s, que el instrumento «%2:s» no conoce.</translation>
    </message>
    <message>
        <source>The bench profile %0:s gives the %1:s no address.</source>
        <translation>El perfil de banco %0:s no da ninguna dirección al instrumento «%1:s».</translation>
    </message>
    <message>
        <source>The bench profile %0:s: %1:s</source>
        <translation>Perfil de banco %0:s: %1:s</translation>
    </message>
    <message>
        <source>The bench profile %0:s cannot be written.</source>
        <translation>No se puede escribir el perfil de banco %0:s.</translation>
    </message>
    <message>
        <source>power meter</source>
        <translation>medidor de potencia</translation>
    </message>
    <message>
        <source>frequency counter</source>
        <translation>frecuencímetro</translation>
    </message>
    <message>
        <source>DC supply</source>
        <translation>fuente de alimentación</translation>
    </message>
    <message>
        <source>signal generator</source>
        <translation>generador de señales</translation>
    </message>
    <message>
        <source>modulation analyser</source>
        <translation>analizador de modulación</translation>
    </message>
    <message>
        <source>The address of the %0:s, &quot;%1:s&quot;, is not an instrument address (TCPIP::host::port::SOCKET, TCPIP::host::INSTR, ASRL/dev/ttyUSB0::INSTR or /dev/usbtmc0).</source>
        <translation>La dirección del instrumento «%0:s», &quot;%1:s&quot;, no es una dirección de instrumento (TCPIP::host::puerto::SOCKET, TCPIP::host::INSTR, ASRL/dev/ttyUSB0::INSTR o /dev/usbtmc0).</translation>
    </message>
    <message>
        <source>The %0:s at %1:s cannot be reached or refused the connection.</source>
        <translation>El instrumento «%0:s» en %1:s no se puede alcanzar o ha rechazado la conexión.</translation>
    </message>
    <message>
        <source>The %0:s at %1:s cannot be opened: %2:s</source>
        <translation>No se puede abrir el instrumento «%0:s» en %1:s: %2:s</translation>
    </message>
    <message>
        <source>The %0:s at %1:s did not answer &quot;%2:s&quot; within %3:s ms.</source>
        <translation>El instrumento «%0:s» en %1:s no respondió a &quot;%2:s&quot; en %3:s ms.</translation>
    </message>
    <message>
        <source>The connection to the %0:s at %1:s was lost at &quot;%2:s&quot;.</source>
        <translation>Se perdió la conexión con el instrumento «%0:s» en %1:s en &quot;%2:s&quot;.</translation>
    </message>
    <message>
        <source>The %0:s at %1:s reported an error after &quot;%2:s&quot;: %3:s</source>
        <translation>El instrumento «%0:s» en %1:s informó de un error tras &quot;%2:s&quot;: %3:s</translation>
    </message>
    <message>
        <source>The %0:s at %1:s reads over range for &quot;%2:s&quot;.</source>
        <translation>El instrumento «%0:s» en %1:s indica fuera de rango para &quot;%2:s&quot;.</translation>
    </message>
    <message>
        <source>The %0:s at %1:s answered &quot;%2:s&quot; with &quot;%3:s&quot;, which is not what was asked for.</source>
        <translation>El instrumento «%0:s» en %1:s respondió a &quot;%2:s&quot; con &quot;%3:s&quot;, que no es lo que se pidió.</translation>
    </message>
</context>
</TS>
