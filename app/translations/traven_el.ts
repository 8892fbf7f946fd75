<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>CommandLine</name>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>η επιλογή «%1» χρειάζεται τιμή</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>άγνωστη επιλογή «%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;: the game takes none</source>
        <translation>μη αναμενόμενο όρισμα «%1»: το παιχνίδι δεν δέχεται ορίσματα</translation>
    </message>
    <message>
        <source>Usage: traven [Qt options]
Click the jumping button as often as you can in 30 seconds.

  -h, --help     show this help and exit
  -v, --version  show the version and exit

Qt&apos;s own options work too, among them -display DISPLAY, -platform NAME
and -geometry WIDTHxHEIGHT+X+Y; the manual page traven(6) lists them.
Qt reads them once it has opened the display: where none can be opened,
that is reported first, whatever else the command line holds.
</source>
        <translation>Χρήση: traven [επιλογές του Qt]
Πατήστε το κουμπί που πηδάει όσο πιο πολλές φορές μπορείτε σε 30 δευτερόλεπτα.

  -h, --help     εμφανίζει αυτή τη βοήθεια και τερματίζει
  -v, --version  εμφανίζει την έκδοση και τερματίζει

Ισχύουν και οι επιλογές του ίδιου του Qt, ανάμεσά τους οι -display ΟΘΟΝΗ,
-platform ΟΝΟΜΑ και -geometry ΠΛΑΤΟΣxΥΨΟΣ+X+Y· τις απαριθμεί η σελίδα
εγχειριδίου traven(6). Το Qt τις διαβάζει μόλις ανοίξει την οθόνη: αν δεν
ανοίγει καμία οθόνη, αναφέρεται πρώτα αυτό, ό,τι κι αν περιέχει η γραμμή
εντολών.
</translation>
    </message>
    <message>
        <source>Try &apos;traven --help&apos; for more information.</source>
        <translation>Δοκιμάστε «traven --help» για περισσότερες πληροφορίες.</translation>
    </message>
</context>
<context>
    <name>DisplayFailure</name>
    <message>
        <source>this game runs on X11 or XWayland, and the Wayland session &apos;%1&apos; offers no X display (DISPLAY is not set); start XWayland for it, or name an X display with -display or DISPLAY (such as :0)</source>
        <translation>αυτό το παιχνίδι τρέχει σε X11 ή XWayland, όμως η συνεδρία Wayland «%1» δεν προσφέρει οθόνη X (η μεταβλητή DISPLAY δεν έχει οριστεί)· ξεκινήστε το XWayland σε αυτήν ή ορίστε μια οθόνη X με το -display ή τη μεταβλητή DISPLAY (όπως :0)</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &apos;%1&apos;; start traven from a desktop session, or name a display with WAYLAND_DISPLAY</source>
        <translation>δεν είναι δυνατό να ανοίξει η οθόνη Wayland «%1»· ξεκινήστε το traven μέσα από μια συνεδρία επιφάνειας εργασίας ή ορίστε μια οθόνη με τη μεταβλητή WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>the Qt platform &apos;%1&apos; could not start</source>
        <translation>η πλατφόρμα «%1» του Qt δεν μπόρεσε να ξεκινήσει</translation>
    </message>
    <message>
        <source>no display to open: DISPLAY is not set; start traven from a desktop session, or name an X display with -display or DISPLAY (such as :0)</source>
        <translation>δεν υπάρχει οθόνη για άνοιγμα: η μεταβλητή DISPLAY δεν έχει οριστεί· ξεκινήστε το traven μέσα από μια συνεδρία επιφάνειας εργασίας ή ορίστε μια οθόνη X με το -display ή τη μεταβλητή DISPLAY (όπως :0)</translation>
    </message>
    <message>
        <source>cannot open the X display &apos;%1&apos;; check that it runs and that you may use it, or name another with -display or DISPLAY</source>
        <translation>δεν είναι δυνατό να ανοίξει η οθόνη X «%1»· ελέγξτε ότι λειτουργεί και ότι έχετε δικαίωμα να τη χρησιμοποιήσετε ή ορίστε άλλη με το -display ή τη μεταβλητή DISPLAY</translation>
    </message>
    <message>
        <source>the Qt platform &apos;%1&apos; is not installed; name one that is with -platform or QT_QPA_PLATFORM, such as xcb for X11</source>
        <translation>η πλατφόρμα «%1» του Qt δεν είναι εγκατεστημένη· ορίστε μια εγκατεστημένη πλατφόρμα με το -platform ή τη μεταβλητή QT_QPA_PLATFORM, όπως την xcb για το X11</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Run-time error:
%1</source>
        <translation>Σφάλμα κατά την εκτέλεση:
%1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
</context>
<context>
    <name>RunTimeFailure</name>
    <message>
        <source>Overflow: the new left edge is not a finite number</source>
        <translation>Υπερχείλιση: η νέα αριστερή άκρη δεν είναι πεπερασμένος αριθμός</translation>
    </message>
    <message>
        <source>Overflow: the new top edge is not a finite number</source>
        <translation>Υπερχείλιση: η νέα πάνω άκρη δεν είναι πεπερασμένος αριθμός</translation>
    </message>
    <message>
        <source>Overflow: the click count is not a finite number</source>
        <translation>Υπερχείλιση: το πλήθος των κλικ δεν είναι πεπερασμένος αριθμός</translation>
    </message>
    <message>
        <source>Overflow: the elapsed time is not a finite number</source>
        <translation>Υπερχείλιση: ο χρόνος που πέρασε δεν είναι πεπερασμένος αριθμός</translation>
    </message>
    <message>
        <source>Invalid number: cannot show %1 as a whole number</source>
        <translation>Μη έγκυρος αριθμός: το %1 δεν μπορεί να γραφτεί ως ακέραιος</translation>
    </message>
    <message>
        <source>Object required: the result window is not open</source>
        <translation>Απαιτείται αντικείμενο: το παράθυρο του αποτελέσματος δεν είναι ανοιχτό</translation>
    </message>
    <message>
        <source>Type mismatch: the caption &quot;%1&quot; is not a number</source>
        <translation>Ασυμφωνία τύπου: η λεζάντα «%1» δεν είναι αριθμός</translation>
    </message>
    <message>
        <source>Overflow: the caption &quot;%1&quot; is too large a number</source>
        <translation>Υπερχείλιση: η λεζάντα «%1» είναι υπερβολικά μεγάλος αριθμός</translation>
    </message>
</context>
</TS>
