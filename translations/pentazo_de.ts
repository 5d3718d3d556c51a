<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Category</name>
    <message>
        <location filename="../engine/category.cpp" line="+86"/>
        <source>Ace</source>
        <translation>Eins</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3 of a Kind</source>
        <translation>Dreierpasch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>4 of a Kind</source>
        <translation>Viererpasch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Small Straight</source>
        <translation>Kleine Straße</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Large Straight</source>
        <translation>Große Straße</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pentazo</source>
        <translation>Pentazo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <location filename="../engine/history_record.h" line="+26"/>
        <source> Game Number</source>
        <translation> Spielnummer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Ace</source>
        <translation> Eins</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Two</source>
        <translation> Zwei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Three</source>
        <translation> Drei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Four</source>
        <translation> Vier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Five</source>
        <translation> Fünf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Six</source>
        <translation> Sechs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Total</source>
        <translation> Summe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Bonus</source>
        <translation> Bonus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> 3 of a Kind</source>
        <translation> Dreierpasch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> 4 of a Kind</source>
        <translation> Viererpasch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Full House</source>
        <translation> Full House</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Small Straight</source>
        <translation> Kleine Straße</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Large Straight</source>
        <translation> Große Straße</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Pentazo</source>
        <translation> Pentazo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Chance</source>
        <translation> Chance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Bonus Pentazo</source>
        <translation> Bonus-Pentazo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Game Total</source>
        <translation> Endsumme</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <location filename="../engine/game_engine.h" line="+46"/>
        <source>Are you sure you want to quit this game?</source>
        <translation>Möchten Sie dieses Spiel wirklich abbrechen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to exit Pentazo?</source>
        <translation>Möchten Sie Pentazo wirklich beenden?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Congratulations! You got a Bonus Pentazo.</source>
        <translation>Glückwunsch! Sie haben einen Bonus-Pentazo gewürfelt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must choose a category!</source>
        <translation>Sie müssen eine Kategorie wählen!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game Over! Game Total of %1.</source>
        <extracomment>The end of a game; %1 is the game&apos;s total.</extracomment>
        <translation>Spiel vorbei! Endsumme: %1.</translation>
    </message>
</context>
<context>
    <name>MessageBoxTitle</name>
    <message>
        <location filename="../ui/game/message_boxes.cpp" line="+73"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <location filename="../ui/game/spoken_text.cpp" line="+21"/>
        <source>one</source>
        <translation>eins</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>joker</source>
        <translation>Joker</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Upper total</source>
        <translation>Summe oben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Upper bonus</source>
        <translation>Bonus oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game total</source>
        <translation>Endsumme</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bonus Pentazo</source>
        <translation>Bonus-Pentazo</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1: %2</source>
        <extracomment>A cell of the score sheet: %1 is its row, %2 its number or the word for an empty cell.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die %1: %2</source>
        <extracomment>%1 is the die&apos;s number, 1 to 5; %2 what it shows.</extracomment>
        <translation>Würfel %1: %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, held</source>
        <extracomment>%1 is a die as said aloud (&quot;Die 2: five&quot;).</extracomment>
        <translation>%1, gehalten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hold die %1</source>
        <extracomment>The hold box under die %1.</extracomment>
        <translation>Würfel %1 halten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hold die %1: %2</source>
        <extracomment>The hold box under die %1, which shows %2.</extracomment>
        <translation>Würfel %1 halten: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, not held</source>
        <extracomment>%1 is a die as said aloud (&quot;Die 2: five&quot;).</extracomment>
        <translation>%1, nicht gehalten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Rolled %1.</source>
        <extracomment>%1 lists the five dice&apos;s points, as &quot;4, 5, 5, 4, 5&quot;.</extracomment>
        <translation>Gewürfelt: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>New game.</source>
        <translation>Neues Spiel.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../ui/game/main_window.ui" line="+1215"/>
        <source>Total </source>
        <translation>Summe </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Bonus Pentazo</source>
        <translation>Bonus-Pentazo</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Game Total</source>
        <translation>Endsumme</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+3"/>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+3"/>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+3"/>
        <source>Coach</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+3"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+3"/>
        <source>Pentazo Help</source>
        <translation>Pentazo-Hilfe</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+3"/>
        <source>About</source>
        <translation>Über Pentazo</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <location filename="../ui/game/about_box.ui" line="+11"/>
        <source>About</source>
        <translation>Über Pentazo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Written by Halvorn</source>
        <translation>Geschrieben von Halvorn</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Go to Pentazo home page</source>
        <translation>Zur Pentazo-Homepage</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Home Page</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Version 3.0 - 2018</source>
        <translation>Version 3.0 - 2018</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <location filename="../ui/game/rolling_dialog.ui" line="+11"/>
        <source>Rolling...</source>
        <translation>Würfeln …</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Rolling the dice</source>
        <translation>Die Würfel rollen</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <location filename="../ui/game/history_window.ui" line="+11"/>
        <source>Pentazo Game History</source>
        <translation>Pentazo – Spielverlauf</translation>
    </message>
</context>
<context>
    <name>Turn</name>
    <message>
        <location filename="../engine/game_engine.cpp" line="+14"/>
        <source>Roll #2 of 3</source>
        <translation>Wurf 2 von 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll #3 of 3</source>
        <translation>Wurf 3 von 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Category</source>
        <translation>Kategorie wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll #1 of 3</source>
        <translation>Wurf 1 von 3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Roll</source>
        <translation>Würfeln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score</source>
        <translation>Eintragen</translation>
    </message>
</context>
<context>
    <name>ZeroPrompt</name>
    <message>
        <location filename="../engine/category.cpp" line="-26"/>
        <source>Aces</source>
        <translation>keine Einsen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Twos</source>
        <translation>keine Zweien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Threes</source>
        <translation>keine Dreien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fours</source>
        <translation>keine Vieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fives</source>
        <translation>keine Fünfen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sixes</source>
        <translation>keine Sechsen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3 of a Kinds</source>
        <translation>keinen Dreierpasch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>4 of a Kinds</source>
        <translation>keinen Viererpasch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full Houses</source>
        <translation>kein Full House</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Small Straights</source>
        <translation>keine kleine Straße</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Large Straights</source>
        <translation>keine große Straße</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pentazos</source>
        <translation>keinen Pentazo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chances</source>
        <translation>keine Chance</translation>
    </message>
    <message>
        <location filename="../engine/category.h" line="+81"/>
        <source>Sorry! There are no %1. Would you like to give this category a 0?</source>
        <extracomment>Asked when the dice do not fit the chosen category. %1 is what the dice have none of: one of the plurals in this group.</extracomment>
        <translation>Leider %1. Möchten Sie dieser Kategorie eine 0 geben?</translation>
    </message>
</context>
<context>
    <name>pentazo::HelpWindow</name>
    <message>
        <location filename="../ui/desktop/help_viewer.cpp" line="+68"/>
        <location line="+8"/>
        <source>Pentazo Help</source>
        <translation>Pentazo-Hilfe</translation>
    </message>
</context>
<context>
    <name>pentazo::TForm1</name>
    <message>
        <location filename="../ui/game/main_window.cpp" line="+234"/>
        <source>There was a problem opening Pentazo Help! The file may be missing.</source>
        <translation>Die Pentazo-Hilfe konnte nicht geöffnet werden! Möglicherweise fehlt die Datei.</translation>
    </message>
</context>
<context>
    <name>pentazo::TForm4</name>
    <message>
        <location filename="../ui/game/history_window.cpp" line="+50"/>
        <source>Game history</source>
        <translation>Spielverlauf</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Game %1</source>
        <translation>Spiel %1</translation>
    </message>
</context>
</TS>
