<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>KOV</name>
    <message>
        <source>Please enter a value between %0:s and %1:s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number must be a muliple of: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This field contains an invalid character. Valid characters are %0:s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication port %0:s is already in use, please select another port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A communication port has been selected that does not exist on the PC, please select another port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission to use communication port %0:s. Add your user to the &apos;dialout&apos; group (sudo usermod -aG dialout $USER), then log out and in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication port : %0:s is not responding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check communication port and cable connections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio reported error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check connections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hardware version is invalid. It will be set to 0000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: To calibrate an &apos;A 66-88 MHz&apos; band radio you must use the KOVA-SV-A07 calibration lead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulated radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port %0:s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Identify Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting up Calibration Test  - Please wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio identified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio could not be identified. Check the radio is switched on and connected, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Application is already running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open Database, please reinstall Application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The simulated radio could not be started: %0:s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conventional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trunked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A 66-88 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B 136-174 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C 174-225 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D 220-270 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E 270-310 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F 290-340 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G 336-400 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H 400-470 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I 450-530 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>J 806-870 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K 896-941 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HL 400-440 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HH 440-470 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set modem to send zeros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set modem to send ones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set modem to send preamble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable modem signalling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read modem receive string (continuous)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable all signalling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable sub-audible signalling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read sub-audible signalling decode status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force receiver audio muted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force receiver audio unmuted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute DSP input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmute DSP input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let squelch control receiver audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read RX_BUSY status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relax Rx mute control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhibit PA (transmit mode)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable PA (transmit mode)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set radio to receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set radio to transmit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set transmit to low power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set transmit to mid power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set transmit to high power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set transmit to max power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set transmit to no power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate economy mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deactivate economy mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read battery level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read temperature level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set keypad test on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set keypad test off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set display test on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set display test off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read averaged RSSI level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read L1 threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read L2 threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select normal micro clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select birdie micro clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read synth lock status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable internal speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable internal speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop MCU clock (!)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select wide band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select medium band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select narrow band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select city squelch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select country squelch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read radio serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read DSP firmware version number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read radio firmware version number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read radio type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read radio hardware version number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read radio database version number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read calibration database version number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load absolute synth frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load synth reference frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set volume pot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set transistor gate bias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set TCXO mod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set VCO mod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Tx power level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set TCXO coarse freq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set TCXO fine freq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Rx front tuning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set squelch threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set G-Star modulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set CTCSS modulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set DCS modulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set FFSK modulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set SELCALL modulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set DTMF modulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set voice modulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force DCS signalling (023 tone)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force CTCSS signalling (67.0 Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force SELCALL signalling (2000 Hz for 2 seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force DTMF signalling (tone A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read calibrated volume setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select bottom mic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select top mic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disables both mics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable both mics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load synth prescaler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set G-Star modem to send zeros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set G-Star modem to send ones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set G-Star modem to send preamble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send G-Star message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set low level expansion on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set low level expansion off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set low level expansion threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read error log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear last error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid command code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid command parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command not accepted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front panel test failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MCU internal configuration incorrect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MCU internal configuration programmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MCU internal operating mode error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test link error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESN checksum error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database checksum error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature &gt; T1 threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature &gt; T2 threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comms link has been broken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command not recognized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record corrupted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record not accepted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item not recognized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record size error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item size overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read only item error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic database full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database write error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model configuration error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware bandwidth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration database version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
