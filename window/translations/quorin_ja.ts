<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Quorin</name>
    <message>
        <source>Fortran Source Code Converter</source>
        <translation>Fortran Source Code Converter</translation>
    </message>
    <message>
        <source>from FORTRAN77 to Fortran90</source>
        <translation>from FORTRAN77 to Fortran90</translation>
    </message>
    <message>
        <source>Source Files</source>
        <translation>Source Files</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Break</translation>
    </message>
    <message>
        <source>Depth of Indent</source>
        <translation>Depth of Indent</translation>
    </message>
    <message>
        <source>Max. Nest Level of Indent</source>
        <translation>Max. Nest Level of Indent</translation>
    </message>
    <message>
        <source>Blank Separator</source>
        <translation>Blank Separator</translation>
    </message>
    <message>
        <source>Interface Block Only</source>
        <translation>Interface Block Only</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Destination Folder</source>
        <translation>Destination Folder</translation>
    </message>
    <message>
        <source>Fortran Source Converter</source>
        <translation>Fortran Source Converter</translation>
    </message>
    <message>
        <source>Drag and Drop of Files is accepted into this area.</source>
        <translation>Drag and Drop of Files is accepted into this area.</translation>
    </message>
    <message>
        <source>Version Information of Quorin(&amp;A)...</source>
        <translation>Version Information of Quorin(&amp;A)...</translation>
    </message>
    <message>
        <source>Source files can also be dragged and dropped here</source>
        <translation>ここにソースファイルをドラッグ＆ドロップこともできます</translation>
    </message>
    <message>
        <source>Press to start the conversion</source>
        <translation>これを押すと変換を開始します</translation>
    </message>
    <message>
        <source>Press to interrupt</source>
        <translation>これを押すと中断します</translation>
    </message>
    <message>
        <source>Press to quit</source>
        <translation>これを押すと終了します</translation>
    </message>
    <message>
        <source>The output folder can be chosen</source>
        <translation>出力先フォルダを指定することができます</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>File(&amp;F)</translation>
    </message>
    <message>
        <source>Open(&amp;O)</source>
        <translation>Open(&amp;O)</translation>
    </message>
    <message>
        <source>End(&amp;E)</source>
        <translation>End(&amp;E)</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>Help(&amp;H)</translation>
    </message>
    <message>
        <source>Usage(&amp;U)</source>
        <translation>Usage(&amp;U)</translation>
    </message>
    <message>
        <source>About(&amp;A)</source>
        <translation>About(&amp;A)</translation>
    </message>
    <message>
        <source>Select Multi Files of FORTRAN77 :</source>
        <translation>Select Multi Files of FORTRAN77 :</translation>
    </message>
    <message>
        <source>Select Destination Folder :</source>
        <translation>Select Destination Folder :</translation>
    </message>
    <message>
        <source>Folder (%1) is not found.</source>
        <translation>Folder (%1) is not found.</translation>
    </message>
    <message>
        <source>Error: %1%2 :
</source>
        <translation>Error: %1%2 :
</translation>
    </message>
    <message>
        <source>Invalid FORTRAN77 Statement encountered.</source>
        <translation>Invalid FORTRAN77 Statement encountered.</translation>
    </message>
    <message>
        <source>Output file cannot be opened.</source>
        <translation>Output file cannot be opened.</translation>
    </message>
    <message>
        <source>Error Information</source>
        <translation>Error Information</translation>
    </message>
    <message>
        <source>Interrupted by User.
Are you sure to abort?</source>
        <translation>Interrupted by User.
Are you sure to abort?</translation>
    </message>
    <message>
        <source>BREAK</source>
        <translation>BREAK</translation>
    </message>
    <message>
        <source>%1 Files Completed ! (Error on %2 files)</source>
        <translation>%1 Files Completed ! (Error on %2 files)</translation>
    </message>
    <message>
        <source>en</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>HELP is not available because 
Help File (Quorin.chm) is not found.</source>
        <translation>HELP is not available because 
Help File (Quorin.chm) is not found.</translation>
    </message>
    <message>
        <source>Help File (%1) cannot be read.</source>
        <translation>Help File (%1) cannot be read.</translation>
    </message>
    <message>
        <source>Version Information of Quorin</source>
        <translation>Version Information of Quorin</translation>
    </message>
    <message>
        <source>Quorin Version 1.10</source>
        <translation>Quorin Version 1.10</translation>
    </message>
    <message>
        <source>Window: the Quorin converter dialog, built on Qt 6 Widgets.</source>
        <translation>Window: the Quorin converter dialog, built on Qt 6 Widgets.</translation>
    </message>
    <message>
        <source>Conversion: the Quorin engine, fixed-form FORTRAN 77 to free-form Fortran 90.</source>
        <translation>Conversion: the Quorin engine, fixed-form FORTRAN 77 to free-form Fortran 90.</translation>
    </message>
    <message>
        <source>Destination Folder (%1) does not exist.
Create it?</source>
        <translation>Destination Folder (%1) does not exist.
Create it?</translation>
    </message>
    <message>
        <source>Destination Folder (%1) cannot be created:
%2</source>
        <translation>Destination Folder (%1) cannot be created:
%2</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>a file of that name is in the way</translation>
    </message>
    <message>
        <source>Log file: %1</source>
        <translation>Log file: %1</translation>
    </message>
    <message>
        <source>%v of %m files</source>
        <translation>%v of %m files</translation>
    </message>
    <message>
        <source>FORTRAN77 File (*.f *.for *.ftn *.f77 *.fpp *.F *.FOR *.FTN *.F77 *.FPP)</source>
        <translation>FORTRAN77 File (*.f *.for *.ftn *.f77 *.fpp *.F *.FOR *.FTN *.F77 *.FPP)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
</context>
</TS>
