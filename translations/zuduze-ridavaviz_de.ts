<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Orvath Zuduze Ridavaviz</source>
        <translation>Über Orvath Zuduze Ridavaviz</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>Visit the maker&apos;s web site</source>
        <translation>Die Website des Herstellers besuchen</translation>
    </message>
    <message>
        <source>A home business opportunity</source>
        <translation>Ein Geschäft für zu Hause</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Hier klicken für Einzelheiten.</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>BirthDetails</name>
    <message>
        <source>Please Enter First Name !</source>
        <translation>Bitte geben Sie Ihren Vornamen ein!</translation>
    </message>
    <message>
        <source>Please Enter Your Last Name !</source>
        <translation>Bitte geben Sie Ihren Nachnamen ein!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Of Birth</source>
        <translation>Bitte geben Sie ein gültiges Geburtsdatum ein</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Bitte geben Sie einen gültigen Tag oder Monat ein!</translation>
    </message>
    <message>
        <source>Please Enter Only Alphabet</source>
        <translation>Bitte geben Sie nur Buchstaben ein</translation>
    </message>
</context>
<context>
    <name>ExitScreen</name>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <source>Support message</source>
        <translation>Bitte um Unterstützung</translation>
    </message>
    <message>
        <source>Visit the Orvath Forum</source>
        <translation>Das Orvath-Forum besuchen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Einem Freund empfehlen</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Ihre E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Name Ihres Freundes</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>E-Mail Ihres Freundes</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Jetzt empfehlen</translation>
    </message>
    <message>
        <source>Refer A Friend Now</source>
        <translation>Jetzt empfehlen</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Ihre Nachricht</translation>
    </message>
    <message>
        <source>Download Starwick</source>
        <translation>Starwick herunterladen</translation>
    </message>
    <message>
        <source>Our other programs</source>
        <translation>Unsere weiteren Programme</translation>
    </message>
    <message>
        <source>Click Here To Visit Starwick</source>
        <translation>Starwick jetzt besuchen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Visit the forum</source>
        <translation>Das Forum besuchen</translation>
    </message>
    <message>
        <source>Please Fill In The Below Details:</source>
        <translation>Bitte füllen Sie die folgenden Angaben aus:</translation>
    </message>
    <message>
        <source>Your Name &amp;&amp; Date Of Birth</source>
        <translation>Ihr Name &amp;&amp; Geburtsdatum</translation>
    </message>
    <message>
        <source>Your Name &amp; Date Of Birth</source>
        <translation>Ihr Name &amp; Geburtsdatum</translation>
    </message>
    <message>
        <source>First Name:-</source>
        <translation>Vorname:-</translation>
    </message>
    <message>
        <source>Middle Name:-</source>
        <translation>Zweitname:-</translation>
    </message>
    <message>
        <source>Last Name:-</source>
        <translation>Nachname:-</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Middle Name</source>
        <translation>Zweitname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Date Of Birth:- </source>
        <translation>Geburtsdatum:-</translation>
    </message>
    <message>
        <source>Date Of Birth:-</source>
        <translation>Geburtsdatum:-</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Get My &amp;Zuduze Ridavaviz Sign</source>
        <translation>&amp;Zuduze-Ridavaviz-Zeichen ermitteln</translation>
    </message>
    <message>
        <source>Get My Zuduze Ridavaviz Sign</source>
        <translation>Zuduze-Ridavaviz-Zeichen ermitteln</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>Angebote</translation>
    </message>
    <message>
        <source>Co-branding offer</source>
        <translation>Co-Branding-Angebot</translation>
    </message>
    <message>
        <source>Full-branding offer</source>
        <translation>Angebot unter eigener Marke</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Get My Zuduze Ridavaviz &amp;Sign</source>
        <translation>Zuduze-Ridavaviz-&amp;Zeichen ermitteln</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>Unsere &amp;Website besuchen</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>Ü&amp;ber das Programm</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Spenden</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Geld verdienen im Internet</translation>
    </message>
</context>
<context>
    <name>NameInput</name>
    <message>
        <source>Please Enter A Name Of At Most %1 Characters</source>
        <translation>Bitte geben Sie einen Namen mit höchstens %1 Zeichen ein</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Your Zuduze Ridavaviz report</source>
        <translation>Ihr Zuduze-Ridavaviz-Bericht</translation>
    </message>
    <message>
        <source>Visit the forum</source>
        <translation>Das Forum besuchen</translation>
    </message>
    <message>
        <source>Visit our web site</source>
        <translation>Unsere Website besuchen</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Fully branded copy offer</source>
        <translation>Angebot unter eigener Marke</translation>
    </message>
</context>
<context>
    <name>SignCatalogue</name>
    <message>
        <source>The Birch Tree</source>
        <translation>Die Birke</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>The warrior God - Lugh</source>
        <translation>Der Kriegergott – Lugh</translation>
    </message>
    <message>
        <source>The White Stag which symbolizes ambition and ideals</source>
        <translation>Der weiße Hirsch, Sinnbild für Ehrgeiz und Ideale</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Rock Crystal</source>
        <translation>Bergkristall</translation>
    </message>
    <message>
        <source>Common Daisy</source>
        <translation>Gänseblümchen</translation>
    </message>
    <message>
        <source>Peasant</source>
        <translation>Bauer</translation>
    </message>
    <message>
        <source>Feminine</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>The birch is the first tree of the Zuduze year and bears Beith, the opening letter of the Ogham alphabet. It is the pioneer that takes root first on bare, burnt or cleared ground, and the Druids swept out the old year with birch twigs, so it stands for fresh starts, cleansing and the light coming back after midwinter. Under the Sun and the warrior god Lugh, master of every craft, you were born with a steady inner fire and a clear sense of direction. Like the White Stag that leads hunters ever deeper into the forest, you are drawn on by ambition and high ideals, and you rarely settle for second best. You are disciplined, patient and tougher than your calm manner suggests; once you set a goal you keep climbing until it is reached. Others find you dependable and quietly charming, and in a crisis people look to you to take charge. You can be reserved, even cool, with strangers, and you hold yourself to standards that are hard to live up to. Learn to rest now and then and to forgive small failings, both your own and those of the people you love, and your warmth will show. Like the daisy that opens to the morning, you are at your best when you greet each day as a new beginning.</source>
        <translation>Die Birke ist der erste Baum des Zuduze-Jahres und trägt Beith, den ersten Buchstaben des Ogham-Alphabets. Als Pionierin schlägt sie als Erste Wurzeln auf kahlem, verbranntem oder gerodetem Boden, und die Druiden fegten das alte Jahr mit Birkenreisig hinaus; so steht sie für Neuanfang, Reinigung und das Licht, das nach der Wintersonnenwende zurückkehrt. Unter der Sonne und dem Kriegergott Lugh, dem Meister aller Künste, wurden Sie mit einem beständigen inneren Feuer und einem klaren Sinn für Ihre Richtung geboren. Wie der weiße Hirsch, der die Jäger immer tiefer in den Wald lockt, treiben Sie Ehrgeiz und hohe Ideale an, und mit dem Zweitbesten geben Sie sich selten zufrieden. Sie sind diszipliniert, geduldig und zäher, als Ihr ruhiges Auftreten vermuten lässt; haben Sie sich ein Ziel gesetzt, steigen Sie weiter, bis Sie es erreicht haben. Andere halten Sie für verlässlich und auf stille Weise charmant, und in einer Krise erwarten alle, dass Sie die Führung übernehmen. Fremden gegenüber können Sie zurückhaltend, ja kühl wirken, und Sie messen sich an Ansprüchen, denen kaum jemand gerecht werden kann. Lernen Sie, hin und wieder auszuruhen und kleine Schwächen zu verzeihen, die eigenen wie die der Menschen, die Sie lieben, dann zeigt sich Ihre Wärme. Wie das Gänseblümchen, das sich dem Morgen öffnet, sind Sie am besten, wenn Sie jeden Tag als neuen Anfang begrüßen.</translation>
    </message>
    <message>
        <source>The Rown Tree</source>
        <translation>Die Eberesche</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <source>The fertility goddess - Brigid</source>
        <translation>Die Fruchtbarkeitsgöttin – Brigid</translation>
    </message>
    <message>
        <source>The Dragon which symbolizes inspiration and creativity</source>
        <translation>Der Drache, Sinnbild für Inspiration und Kreativität</translation>
    </message>
    <message>
        <source>Red/Grey</source>
        <translation>Rot/Grau</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Peridot</source>
        <translation>Peridot</translation>
    </message>
    <message>
        <source>Snowdrop</source>
        <translation>Schneeglöckchen</translation>
    </message>
    <message>
        <source>Masculine</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Known as Luis among the Ogham letters, the rowan guards against harm and quickens life. Country people planted it beside the door and tied its twigs over the byre to keep enchantment away, and each of its scarlet berries carries a tiny five-pointed star. Its month holds Imbolc, the feast of Brigid, goddess of fertility, healing, poetry and the forge, when the first lambs are born and snowdrops break the frozen earth. Born under Uranus and guarded by the Dragon, you are original, inventive and a little ahead of your time. Ideas arrive in you like sparks, and you have the gift of turning them into something others can use and enjoy. You value your independence highly and dislike being told what to think, yet you care deeply about fairness and will stand up for anyone who is treated badly. Friends prize your humor and your loyalty, though some find your sudden changes of mood hard to follow. You tend to hide your feelings behind a cool, clever surface; when you let a partner see the tender heart beneath, love becomes lasting. Science, invention, writing and the arts give your restless imagination room to fly, and you often do your finest work when you are left alone to experiment.</source>
        <translation>Unter den Ogham-Buchstaben heißt die Eberesche Luis; sie schützt vor Unheil und weckt das Leben. Die Landleute pflanzten sie neben die Haustür und banden ihre Zweige über den Stall, um Zauber fernzuhalten, und jede ihrer scharlachroten Beeren trägt einen winzigen fünfzackigen Stern. In ihren Monat fällt Imbolc, das Fest der Brigid, der Göttin der Fruchtbarkeit, der Heilkunst, der Dichtung und der Schmiede, wenn die ersten Lämmer geboren werden und Schneeglöckchen die gefrorene Erde durchbrechen. Unter Uranus geboren und vom Drachen behütet, sind Sie originell, erfinderisch und Ihrer Zeit ein wenig voraus. Ideen fliegen Ihnen zu wie Funken, und Sie haben die Gabe, daraus etwas zu machen, das andere nutzen und genießen können. Sie schätzen Ihre Unabhängigkeit sehr und mögen es nicht, wenn man Ihnen vorschreibt, was Sie denken sollen, doch Gerechtigkeit liegt Ihnen am Herzen, und Sie setzen sich für jeden ein, dem Unrecht geschieht. Freunde lieben Ihren Humor und Ihre Treue, auch wenn manche Ihren plötzlichen Stimmungswechseln nur schwer folgen können. Ihre Gefühle verbergen Sie gern hinter einer kühlen, klugen Fassade; lassen Sie einen Partner das zärtliche Herz darunter sehen, wird aus Liebe etwas Dauerhaftes. Wissenschaft, Erfindungen, das Schreiben und die Künste geben Ihrer rastlosen Fantasie Raum zum Fliegen, und Ihre beste Arbeit leisten Sie oft, wenn man Sie in Ruhe experimentieren lässt.</translation>
    </message>
    <message>
        <source>The Ash Tree</source>
        <translation>Die Esche</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptun</translation>
    </message>
    <message>
        <source>The magician and the trickster god - Gwydion</source>
        <translation>Der Zauberer und listige Gott – Gwydion</translation>
    </message>
    <message>
        <source>The Adder which symbolizes wisdom and energy</source>
        <translation>Die Natter, Sinnbild für Weisheit und Energie</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Koralle</translation>
    </message>
    <message>
        <source>Wood Anemone / Buttercup</source>
        <translation>Buschwindröschen / Hahnenfuß</translation>
    </message>
    <message>
        <source>Chieftian</source>
        <translation>Häuptling</translation>
    </message>
    <message>
        <source>The ash, which gives its name to the Ogham letter Nion, was honored by the Druids as a great tree linking the world below, the world of people and the heavens above. Three of the five sacred trees of ancient Ireland were ashes, and its straight, springy wood gave spear shafts, oars and the staffs of healers. Its month comes in the last weeks of winter, when the sap begins to rise and the year hangs between sleep and waking. With Neptune as your planet, the shape-shifting Gwydion as your patron and the Adder at your side, you are an artist and a dreamer with a very practical streak. You have a lively, searching mind and a deep well of intuition, and you often know things before you can say how you know them. You are free-spirited and sometimes unpredictable, moved more by inspiration than by routine, and you will not be hurried or hemmed in. Gentle and imaginative, you have a talent for words, music or magic of the everyday kind, and you can win almost anyone over when you wish. Your heart, once given, is given completely, but you need a partner who respects your independence and never tries to tame you. Your energy runs high, so balance it with sleep and quiet days by the water.</source>
        <translation>Die Esche, die dem Ogham-Buchstaben Nion ihren Namen gibt, wurde von den Druiden als großer Baum verehrt, der die Unterwelt, die Welt der Menschen und den Himmel darüber verbindet. Drei der fünf heiligen Bäume des alten Irland waren Eschen, und ihr gerades, federndes Holz lieferte Speerschäfte, Ruder und die Stäbe der Heiler. Ihr Monat liegt in den letzten Wochen des Winters, wenn der Saft zu steigen beginnt und das Jahr zwischen Schlaf und Erwachen schwebt. Mit Neptun als Ihrem Planeten, dem wandelbaren Gwydion als Schutzherrn und der Natter an Ihrer Seite sind Sie Künstler und Träumer mit einem sehr praktischen Zug. Sie haben einen lebhaften, forschenden Geist und eine tiefe Quelle der Intuition, und oft wissen Sie Dinge, bevor Sie sagen können, woher. Sie sind freiheitsliebend und manchmal unberechenbar, eher von Eingebung als von Gewohnheit bewegt, und Sie lassen sich weder drängen noch einengen. Sanft und fantasievoll, haben Sie ein Talent für Worte, Musik oder die Magie des Alltags, und wenn Sie wollen, gewinnen Sie fast jeden für sich. Haben Sie Ihr Herz einmal verschenkt, dann ganz, doch Sie brauchen einen Partner, der Ihre Unabhängigkeit achtet und nie versucht, Sie zu zähmen. Ihre Energie ist groß; gleichen Sie sie mit ausreichend Schlaf und ruhigen Tagen am Wasser aus.</translation>
    </message>
    <message>
        <source>The Alder Tree</source>
        <translation>Die Erle</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>The god of the spiritual world - Bran, the Blessed</source>
        <translation>Der Gott der Geisterwelt – Bran der Gesegnete</translation>
    </message>
    <message>
        <source>The fox which symbolizes cunningness and skill</source>
        <translation>Der Fuchs, Sinnbild für Schläue und Geschick</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Karmesinrot</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>F and V</source>
        <translation>F und V</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubin</translation>
    </message>
    <message>
        <source>Broom</source>
        <translation>Ginster</translation>
    </message>
    <message>
        <source>The alder grows with its feet in the water, and its timber, which rots quickly in open air, lasts for ages when it is sunk in mud; whole towns have stood on alder piles. Its Ogham letter is Fern, and when the wood is cut it turns from white to a deep orange-red, as if the tree were bleeding. It belongs to Bran the Blessed, the giant king who laid his body across a river so that his army could cross, which makes it the emblem of bridges, courage and leadership. Its month opens at the spring equinox, and under Mars and the Fox you are a born trailblazer. You are confident, quick-witted and resourceful, with a knack for finding a way where others see none. You make friends easily and mix well with every kind of person, and you prefer action to long discussion. You have a gift for linking people, ideas and places that no one else thought to connect, just as Bran became a bridge for his people. Your impatience can make you sharp with slower folk, so try to temper your fire with tact. Sport, travel and lively teamwork keep your body and spirit in good shape.</source>
        <translation>Die Erle steht mit den Füßen im Wasser, und ihr Holz, das an der Luft rasch verrottet, hält im Schlamm versenkt eine Ewigkeit; ganze Städte stehen auf Erlenpfählen. Ihr Ogham-Buchstabe ist Fern, und wenn man das Holz schneidet, färbt es sich von Weiß zu einem tiefen Orangerot, als ob der Baum blute. Sie gehört Bran dem Gesegneten, dem riesenhaften König, der sich über einen Fluss legte, damit sein Heer hinübergelangen konnte; darum ist sie das Sinnbild für Brücken, Mut und Führungskraft. Ihr Monat beginnt mit der Frühlings-Tagundnachtgleiche, und unter Mars und dem Fuchs sind Sie ein geborener Wegbereiter. Sie sind selbstbewusst, schlagfertig und findig und haben ein Händchen dafür, einen Weg zu finden, wo andere keinen sehen. Sie schließen leicht Freundschaften, kommen mit Menschen jeder Art gut aus und ziehen das Handeln langen Diskussionen vor. Sie haben die Gabe, Menschen, Ideen und Orte zu verbinden, an deren Verbindung sonst niemand gedacht hätte, so wie Bran seinem Volk zur Brücke wurde. Ihre Ungeduld kann Sie gegenüber Langsameren schroff machen; versuchen Sie daher, Ihr Feuer mit Taktgefühl zu zügeln. Sport, Reisen und lebendige Teamarbeit halten Körper und Geist in guter Form.</translation>
    </message>
    <message>
        <source>The Willow Tree</source>
        <translation>Die Weide</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>The Moon goddess - Ceridwen</source>
        <translation>Die Mondgöttin – Ceridwen</translation>
    </message>
    <message>
        <source>The hare which symbolizes quick adoptions and adjustments</source>
        <translation>Der Hase, Sinnbild für rasche Anpassung und Wandlung</translation>
    </message>
    <message>
        <source>Any bright color</source>
        <translation>Jede leuchtende Farbe</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Moonstone</source>
        <translation>Mondstein</translation>
    </message>
    <message>
        <source>Primrose</source>
        <translation>Schlüsselblume</translation>
    </message>
    <message>
        <source>The willow, Saille to the Ogham carvers, loves water and moonlight and is sacred to the Moon goddess Ceridwen, keeper of the cauldron of wisdom and rebirth. It bends under the storm without breaking, a cut branch thrust into wet ground will take root, and its bark was long steeped by healers to ease pain and fever. Your month falls in the heart of spring and takes in the fires of Beltane, when the land turns green and the days grow long. Born under the Moon and watched over by the Hare, you are intuitive, sensitive and deeply in touch with the tides of your own feelings. You notice what others miss, you remember everything and you have a rare talent for reading a person&apos;s mood from a glance. Your imagination is rich, and many people of this sign are drawn to poetry, music, painting or the study of old mysteries. You adapt quickly when life changes course, yet underneath you are persistent and surprisingly tough. Your moods can wax and wane like the Moon itself, and when you feel hurt you may withdraw into silence. As a lover you are devoted, romantic and protective, and you need a patient partner who gives you room to dream. Time near rivers, lakes or the sea restores your spirit better than any medicine, and a moonstone close to your skin is said to calm your heart.</source>
        <translation>Die Weide, bei den Ogham-Schnitzern Saille genannt, liebt Wasser und Mondlicht und ist der Mondgöttin Ceridwen heilig, der Hüterin des Kessels der Weisheit und der Wiedergeburt. Sie biegt sich im Sturm, ohne zu brechen, ein abgeschnittener Zweig, in feuchten Boden gesteckt, schlägt Wurzeln, und Heiler legten ihre Rinde lange ein, um Schmerzen und Fieber zu lindern. Ihr Monat fällt mitten in den Frühling und umfasst die Feuer von Beltane, wenn das Land ergrünt und die Tage lang werden. Unter dem Mond geboren und vom Hasen behütet, sind Sie intuitiv, feinfühlig und eng mit den Gezeiten Ihrer eigenen Gefühle verbunden. Sie bemerken, was anderen entgeht, vergessen nichts und haben die seltene Gabe, die Stimmung eines Menschen mit einem Blick zu erfassen. Ihre Fantasie ist reich, und viele Menschen dieses Zeichens zieht es zur Dichtung, zur Musik, zur Malerei oder zum Studium alter Geheimnisse. Wenn das Leben die Richtung wechselt, passen Sie sich rasch an, doch im Innern sind Sie beharrlich und erstaunlich zäh. Ihre Stimmungen können zu- und abnehmen wie der Mond selbst, und wenn Sie sich verletzt fühlen, ziehen Sie sich womöglich ins Schweigen zurück. In der Liebe sind Sie hingebungsvoll, romantisch und beschützend, und Sie brauchen einen geduldigen Partner, der Ihnen Raum zum Träumen lässt. Zeit an Flüssen, Seen oder am Meer stärkt Ihren Geist besser als jede Arznei, und ein Mondstein nahe der Haut soll Ihr Herz beruhigen.</translation>
    </message>
    <message>
        <source>The Howthron Tree</source>
        <translation>Der Weißdorn</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Vulkan</translation>
    </message>
    <message>
        <source>The summer flower goddess - Olwen</source>
        <translation>Die Göttin der Sommerblumen – Olwen</translation>
    </message>
    <message>
        <source>The owl which symbolizes patience and wisdom</source>
        <translation>Die Eule, Sinnbild für Geduld und Weisheit</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purpur</translation>
    </message>
    <message>
        <source>April/ May</source>
        <translation>April/Mai</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topas</translation>
    </message>
    <message>
        <source>Wood Sorrel</source>
        <translation>Waldsauerklee</translation>
    </message>
    <message>
        <source>The hawthorn, called Uath in Ogham, is the May tree whose white blossom crowns the hedges at the start of summer. Long held to be a doorway to the fairy world, a lone thorn standing in a field was never cut, and bringing its blossom indoors was thought to invite misfortune. Olwen, the summer flower goddess, claims it as her own; white clover sprang up in her footsteps as she walked. Born under Vulcan, the hidden planet of the forge, and guided by the patient, watchful Owl, you are far more than you appear to be. On the surface you may seem ordinary, easygoing and content, but inside you burn with creative fire and bold plans. You are a natural listener, and people pour out their troubles to you because you hear them without judging. Your sense of humor is keen and your view of the world is broad, and you find the funny side of even a difficult day. You adapt to almost any setting and are often found in roles that call for trust, such as healing, teaching, counseling or guarding others. With those you love you are faithful and protective, though you guard your own inner life with thorns, and few are allowed to see all of it. Learn to show your true gifts openly; the world has been waiting for them, and they will flower as surely as the May.</source>
        <translation>Der Weißdorn, im Ogham Uath genannt, ist der Maibaum, dessen weiße Blüten zu Sommerbeginn die Hecken krönen. Lange galt er als Tor zur Feenwelt: Ein einzeln auf dem Feld stehender Dornbusch wurde nie gefällt, und wer seine Blüten ins Haus trug, so glaubte man, lud das Unglück ein. Olwen, die Göttin der Sommerblumen, beansprucht ihn für sich; wo sie ging, spross in ihren Fußspuren weißer Klee. Unter Vulkan geboren, dem verborgenen Planeten der Schmiede, und von der geduldigen, wachsamen Eule geleitet, sind Sie weit mehr, als Sie zu sein scheinen. Nach außen wirken Sie vielleicht gewöhnlich, gelassen und zufrieden, doch innerlich brennen Sie vor schöpferischem Feuer und kühnen Plänen. Sie können von Natur aus gut zuhören, und die Menschen schütten Ihnen ihr Herz aus, weil Sie zuhören, ohne zu urteilen. Ihr Humor ist scharf, Ihr Blick auf die Welt weit, und selbst einem schweren Tag gewinnen Sie eine heitere Seite ab. Sie finden sich in fast jeder Umgebung zurecht und übernehmen oft Aufgaben, die Vertrauen verlangen, etwa in der Heilkunde, im Unterricht, in der Beratung oder im Schutz anderer. Den Menschen, die Sie lieben, sind Sie treu und beschützend, doch Ihr eigenes Innenleben schützen Sie mit Dornen, und nur wenige dürfen es ganz sehen. Lernen Sie, Ihre wahren Gaben offen zu zeigen; die Welt hat auf sie gewartet, und sie werden so sicher erblühen wie der Weißdorn im Mai.</translation>
    </message>
    <message>
        <source>The Oak Tree</source>
        <translation>Die Eiche</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>The father of all Gods - Dagda</source>
        <translation>Der Vater aller Götter – Dagda</translation>
    </message>
    <message>
        <source>The wren which symbolizes simplicity and wit</source>
        <translation>Der Zaunkönig, Sinnbild für Einfachheit und Witz</translation>
    </message>
    <message>
        <source>Black and dark brown</source>
        <translation>Schwarz und Dunkelbraun</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamant</translation>
    </message>
    <message>
        <source>Coltsfoot</source>
        <translation>Huflattich</translation>
    </message>
    <message>
        <source>Chieftain</source>
        <translation>Häuptling</translation>
    </message>
    <message>
        <source>The oak is the king of the forest and one of the most sacred trees of all; its Ogham name, Duir, means door, and the oak was seen as the gateway to strength and deep knowledge. Some say the very word Druid grew from an old name for the oak, and the Druids held their rites in its groves. Your month holds midsummer, when the Sun stands at its height, and Jupiter and the Dagda, the good father of the gods whose cauldron never ran empty, preside over you. The little Wren, who won the crown of the birds by wit rather than muscle, is your creature. You are strong, steady and generous, a protector by nature who cannot walk past someone in need. You speak with quiet authority and usually become the pillar your family, friends or workplace leans on. You are optimistic and full of good sense, with a deep respect for history, tradition and the wisdom of your elders. You can be stubborn and slow to change your mind, and you may take on so much that you forget your own needs. You thrive in leadership, law, teaching, building or any work that serves the common good, and your word, once given, is as solid as oak. Pace yourself, and your deep roots will carry you through a long and rich life.</source>
        <translation>Die Eiche ist die Königin des Waldes und einer der heiligsten Bäume überhaupt; ihr Ogham-Name Duir bedeutet Tür, und die Eiche galt als Tor zu Stärke und tiefem Wissen. Manche sagen, schon das Wort Druide sei aus einem alten Namen der Eiche entstanden, und die Druiden hielten ihre Riten in Eichenhainen ab. In Ihren Monat fällt die Sommersonnenwende, wenn die Sonne am höchsten steht, und über Ihnen walten Jupiter und der Dagda, der gute Vater der Götter, dessen Kessel nie leer wurde. Der kleine Zaunkönig, der die Krone der Vögel durch List statt durch Kraft gewann, ist Ihr Tier. Sie sind stark, beständig und großzügig, von Natur aus ein Beschützer, der an niemandem in Not vorbeigehen kann. Sie sprechen mit ruhiger Autorität und werden meist zur Stütze, auf die sich Ihre Familie, Ihre Freunde oder Ihr Arbeitsplatz verlassen. Sie sind zuversichtlich und voller gesundem Menschenverstand, mit großer Achtung vor der Geschichte, der Überlieferung und der Weisheit der Älteren. Sie können starrsinnig sein und ändern Ihre Meinung nur langsam, und vielleicht laden Sie sich so viel auf, dass Sie Ihre eigenen Bedürfnisse vergessen. In Führungsaufgaben, im Recht, im Unterricht, im Bauwesen oder in jeder Arbeit für das Gemeinwohl blühen Sie auf, und Ihr gegebenes Wort ist so fest wie Eichenholz. Teilen Sie Ihre Kräfte ein, und Ihre tiefen Wurzeln tragen Sie durch ein langes und reiches Leben.</translation>
    </message>
    <message>
        <source>The Holly Tree</source>
        <translation>Die Stechpalme</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>The smith god - Govannon</source>
        <translation>Der Schmiedegott – Govannon</translation>
    </message>
    <message>
        <source>The unicorn which symbolizes strength and purity</source>
        <translation>Das Einhorn, Sinnbild für Stärke und Reinheit</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Red Carnelian</source>
        <translation>Roter Karneol</translation>
    </message>
    <message>
        <source>Meadow - Sweet</source>
        <translation>Mädesüß</translation>
    </message>
    <message>
        <source>The holly, Tinn in the old tree alphabet, keeps its glossy green leaves through the darkest winter and arms them with sharp points, so it has always been a tree of life, guardianship and endurance. In old lore the Holly King takes the crown from the Oak King at midsummer and rules the waning half of the year, and your month begins just after that changing of the guard. The harvest feast of Lughnasadh falls within it, and your patron is Govannon, the divine smith who forged weapons that never missed their mark. Your planet is the Earth itself and your animal the Unicorn, emblem of strength and purity. Like the holly, you are noble, resilient and born to take the lead. You are ambitious and clear-headed, you rise to a challenge rather than shrink from it, and you meet hardship with remarkable courage. You are intelligent and learn best by doing, taking pleasure in work well finished. Under your confident manner you are kind, affectionate and more generous than you let people see, and you defend those you love fiercely. You can grow restless or proud when your efforts go unnoticed, and you sometimes hide insecurity behind prickles. Once you have chosen a partner you are loyal, warm and steadfast, and a career in management, engineering, crafts or public service rewards your gifts.</source>
        <translation>Die Stechpalme, Tinn im alten Baumalphabet, behält ihre glänzend grünen Blätter durch den dunkelsten Winter und bewehrt sie mit spitzen Stacheln; darum war sie stets ein Baum des Lebens, des Schutzes und der Ausdauer. In alten Überlieferungen nimmt der Stechpalmenkönig dem Eichenkönig zur Sommersonnenwende die Krone ab und herrscht über die abnehmende Hälfte des Jahres, und Ihr Monat beginnt kurz nach dieser Wachablösung. In ihn fällt das Erntefest Lughnasadh, und Ihr Schutzherr ist Govannon, der göttliche Schmied, dessen Waffen nie ihr Ziel verfehlten. Ihr Planet ist die Erde selbst und Ihr Tier das Einhorn, Sinnbild für Stärke und Reinheit. Wie die Stechpalme sind Sie edel, widerstandsfähig und zum Führen geboren. Sie sind ehrgeizig und klar im Kopf, wachsen an Herausforderungen, statt vor ihnen zurückzuweichen, und begegnen Härten mit bemerkenswertem Mut. Sie sind klug und lernen am besten durch eigenes Tun, und gut getane Arbeit macht Ihnen Freude. Hinter Ihrem selbstsicheren Auftreten sind Sie gütig, herzlich und großzügiger, als Sie zeigen, und die Menschen, die Sie lieben, verteidigen Sie leidenschaftlich. Bleibt Ihr Einsatz unbemerkt, können Sie unruhig oder stolz werden, und manchmal verbergen Sie Unsicherheit hinter Stacheln. Haben Sie einen Partner gewählt, sind Sie treu, warmherzig und beständig, und ein Beruf in Management, Technik, Handwerk oder öffentlichem Dienst belohnt Ihre Gaben.</translation>
    </message>
    <message>
        <source>The Hazel Tree</source>
        <translation>Die Hasel</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Merkur</translation>
    </message>
    <message>
        <source>The sea god and the god of disguise - Manannan Mac Lir</source>
        <translation>Der Meeresgott und Gott der Verwandlung – Manannan Mac Lir</translation>
    </message>
    <message>
        <source>The salmon which symbolizes inspiration</source>
        <translation>Der Lachs, Sinnbild für Inspiration</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>K and C</source>
        <translation>K und C</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Amethyst</translation>
    </message>
    <message>
        <source>Vervain</source>
        <translation>Eisenkraut</translation>
    </message>
    <message>
        <source>Coll, the hazel of the Ogham, stands for wisdom and poetic insight. Old tales speak of nine hazels that hung over a sacred well and dropped their nuts into the water, where a salmon ate them and became the wisest creature in the world; whoever tasted its flesh gained all its knowledge. Forked hazel rods are still used to find hidden water, and the tree belongs to Manannan Mac Lir, the god of the sea and master of disguise, who could take any shape he pleased. Your month ripens in late summer under Mercury, and like the Salmon who guides you, you are hungry for understanding. You are clever, organized and efficient, with a sharp eye for detail and a memory for facts that amazes those around you. You are an excellent student, speaker and writer, and you often seem to know the answer before the question is finished. You like order and can grow anxious when things are left to chance, so be kind to yourself when plans go astray. Your wit can be cutting, yet you are charming, and your friends know they can count on you for honest advice and practical help. Like Manannan, you can slip into any role a moment demands. Research, teaching, medicine or any field that rewards a brilliant mind will satisfy you.</source>
        <translation>Coll, die Hasel des Ogham, steht für Weisheit und dichterische Eingebung. Alte Sagen erzählen von neun Haselsträuchern, die sich über eine heilige Quelle neigten und ihre Nüsse ins Wasser fallen ließen, wo ein Lachs sie fraß und zum weisesten Geschöpf der Welt wurde; wer von seinem Fleisch kostete, erlangte all sein Wissen. Mit gegabelten Haselruten sucht man bis heute nach verborgenem Wasser, und der Baum gehört Manannan Mac Lir, dem Gott des Meeres und Meister der Verwandlung, der jede Gestalt annehmen konnte, die ihm gefiel. Ihr Monat reift im Spätsommer unter Merkur, und wie der Lachs, der Sie leitet, hungern Sie nach Erkenntnis. Sie sind klug, ordentlich und tüchtig, mit scharfem Blick für Einzelheiten und einem Gedächtnis für Fakten, das Ihre Mitmenschen verblüfft. Sie lernen, reden und schreiben hervorragend, und oft scheinen Sie die Antwort zu kennen, bevor die Frage zu Ende gestellt ist. Sie lieben die Ordnung und werden unruhig, wenn Dinge dem Zufall überlassen bleiben; seien Sie also nachsichtig mit sich, wenn Pläne schiefgehen. Ihr Witz kann scharf sein, doch Sie sind charmant, und Ihre Freunde wissen, dass sie sich auf Ihren ehrlichen Rat und Ihre tatkräftige Hilfe verlassen können. Wie Manannan schlüpfen Sie in jede Rolle, die der Augenblick verlangt. Forschung, Lehre, Medizin oder jedes Gebiet, das einen glänzenden Verstand belohnt, wird Sie erfüllen.</translation>
    </message>
    <message>
        <source>The Vine Tree</source>
        <translation>Die Weinrebe</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>The god of light - Tuatha De Dannan</source>
        <translation>Der Gott des Lichts – Tuatha De Dannan</translation>
    </message>
    <message>
        <source>The swan which symbolizes beauty and has a graceful nature</source>
        <translation>Der Schwan, Sinnbild für Schönheit und Anmut</translation>
    </message>
    <message>
        <source>All multi-hued colors</source>
        <translation>Alle bunten Farben</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Smaragd</translation>
    </message>
    <message>
        <source>Valerian</source>
        <translation>Baldrian</translation>
    </message>
    <message>
        <source>Androgynous</source>
        <translation>Androgyn</translation>
    </message>
    <message>
        <source>The vine, which the Ogham writes as Muin, speaks of harvest, joy and prophecy; its fruit ripens in the short golden weeks before the cold, and its wine was thought to loosen the tongue and reveal the truth. Your month holds the autumn equinox, when day and night stand equal, which makes yours the sign of balance. You are guided by Venus, by the shining Tuatha De Dannan, people of light, and by the graceful Swan. Your nature carries both masculine and feminine sides, and you view every matter from two directions at once. That makes you fair, diplomatic and a fine judge of people, though it can also make decisions painfully slow for you. You have refined taste and a love of beauty, comfort and the good things of life, from fine food to art and music. Others are drawn to your elegance and calm charm, and you are a gracious host who remembers every guest&apos;s favorite dish. You are sensitive and sometimes uncertain of yourself, needing approval more than you admit. When you trust your own judgment, you become a wise counselor and a true friend. Art, design, law and hospitality all bring out your best, and a harmonious home, filled with color and music, keeps your health in good order.</source>
        <translation>Die Weinrebe, im Ogham Muin geschrieben, erzählt von Ernte, Freude und Weissagung; ihre Früchte reifen in den kurzen goldenen Wochen vor der Kälte, und ihr Wein, so glaubte man, löse die Zunge und bringe die Wahrheit ans Licht. In Ihren Monat fällt die Herbst-Tagundnachtgleiche, wenn Tag und Nacht gleich lang sind; darum ist Ihres das Zeichen des Gleichgewichts. Sie werden von Venus geleitet, von den strahlenden Tuatha De Dannan, dem Volk des Lichts, und vom anmutigen Schwan. Ihr Wesen trägt eine männliche und eine weibliche Seite, und Sie betrachten jede Sache zugleich von zwei Seiten. Das macht Sie gerecht und diplomatisch, und Sie können Menschen gut einschätzen, doch Entscheidungen fallen Ihnen dadurch mitunter quälend schwer. Sie haben einen erlesenen Geschmack und lieben Schönheit, Behaglichkeit und die schönen Dinge des Lebens, vom guten Essen bis zu Kunst und Musik. Andere fühlen sich von Ihrer Eleganz und Ihrem ruhigen Charme angezogen, und als Gastgeber sind Sie herzlich und wissen noch, was jeder Gast am liebsten isst. Sie sind feinfühlig und manchmal unsicher und brauchen mehr Anerkennung, als Sie zugeben. Wenn Sie Ihrem eigenen Urteil vertrauen, werden Sie zu einem weisen Ratgeber und einem wahren Freund. Kunst, Gestaltung, Recht und Gastgewerbe bringen Ihr Bestes hervor, und ein harmonisches Zuhause voller Farben und Musik hält Sie gesund.</translation>
    </message>
    <message>
        <source>The Ivy Tree</source>
        <translation>Der Efeu</translation>
    </message>
    <message>
        <source>Persephone</source>
        <translation>Persephone</translation>
    </message>
    <message>
        <source>The fairy god - Guinevere</source>
        <translation>Die Feengöttin – Guinevere</translation>
    </message>
    <message>
        <source>The butterfly which symbolizes colorful nature and faith</source>
        <translation>Der Schmetterling, Sinnbild für Farbenfreude und Glauben</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opal</translation>
    </message>
    <message>
        <source>Woody Nightshade</source>
        <translation>Bittersüßer Nachtschatten</translation>
    </message>
    <message>
        <source>The ivy, whose Ogham name is Gort, winds its way upward in spirals, clings through every storm and stays green when the other trees stand bare. It flowers late in the year, feeding the last bees of autumn, and it has come to mean tenacity, growth through hardship and the bonds that hold people together. Your month runs through the turning of the leaves toward Samhain, under Persephone, named for the maiden who returns from the underworld each spring, and under the gentle fairy Guinevere. Your animal is the Butterfly, sign of color and of faith in transformation. You have an unusual strength of spirit and a quiet, steady faith that carries you through setbacks that would crush others. You are compassionate, loyal and generous, and you often put the needs of friends and family before your own. Charming and sociable, you have a sharp mind and a gift for making anyone feel at ease. Life may test you more than most, but each trial leaves you wiser and more resourceful. Beware of clinging too tightly to people or to the past; let go, and new growth follows. In a relationship you are devoted and deeply romantic, and work in the caring professions, in diplomacy or in the arts lets your kindness shine.</source>
        <translation>Der Efeu, dessen Ogham-Name Gort lautet, windet sich in Spiralen empor, hält sich durch jeden Sturm und bleibt grün, wenn die anderen Bäume kahl dastehen. Er blüht spät im Jahr und nährt die letzten Bienen des Herbstes, und so steht er für Beharrlichkeit, für Wachstum in schweren Zeiten und für die Bande, die Menschen zusammenhalten. Ihr Monat reicht durch die Zeit des Laubfalls bis Samhain, unter Persephone, benannt nach der Jungfrau, die jeden Frühling aus der Unterwelt zurückkehrt, und unter der sanften Feengöttin Guinevere. Ihr Tier ist der Schmetterling, Zeichen der Farbe und des Glaubens an die Verwandlung. Sie besitzen eine ungewöhnliche Stärke des Geistes und einen stillen, festen Glauben, der Sie durch Rückschläge trägt, die andere zerbrechen würden. Sie sind mitfühlend, treu und großzügig und stellen die Bedürfnisse von Freunden und Familie oft über Ihre eigenen. Charmant und gesellig, haben Sie einen scharfen Verstand und die Gabe, dass sich jeder in Ihrer Nähe wohlfühlt. Das Leben mag Sie härter prüfen als die meisten, doch jede Prüfung macht Sie weiser und einfallsreicher. Hüten Sie sich davor, sich zu sehr an Menschen oder an die Vergangenheit zu klammern; lassen Sie los, und neues Wachstum folgt. In einer Beziehung sind Sie hingebungsvoll und zutiefst romantisch, und Arbeit in helfenden Berufen, in der Diplomatie oder in den Künsten lässt Ihre Güte leuchten.</translation>
    </message>
    <message>
        <source>The Reed Tree</source>
        <translation>Das Schilf</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Pluto</translation>
    </message>
    <message>
        <source>The underworld god - Pwyll</source>
        <translation>Der Gott der Unterwelt – Pwyll</translation>
    </message>
    <message>
        <source>The hound dog which symbolizes loyalty and honor</source>
        <translation>Der Jagdhund, Sinnbild für Treue und Ehre</translation>
    </message>
    <message>
        <source>Grass green</source>
        <translation>Grasgrün</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>N and G</source>
        <translation>N und G</translation>
    </message>
    <message>
        <source>Jasper</source>
        <translation>Jaspis</translation>
    </message>
    <message>
        <source>Water Mint</source>
        <translation>Wasserminze</translation>
    </message>
    <message>
        <source>Shrub</source>
        <translation>Strauch</translation>
    </message>
    <message>
        <source>The reed, written Ngetal in Ogham, rises straight toward the light while its roots reach deep into hidden waters. It gave the Druids arrows, pens and thatch, and it stands for the search beneath the surface and for the keeping of what is precious. Your month holds Samhain, when the veil between the worlds grows thin, and Pluto and Pwyll, the prince who ruled the underworld for a year, are your guides. You are a seeker of secrets and hidden truths, never satisfied with easy answers. You are intense, perceptive and magnetic, with the loyalty and honor of your animal, the Hound. You love a good mystery, and you can coax almost anyone into telling you their story. You would make a fine detective, researcher, historian or journalist. Your passion runs deep and you are faithful to the end, but you must learn to trust your partner rather than test them.</source>
        <translation>Das Schilf, im Ogham Ngetal geschrieben, wächst gerade dem Licht entgegen, während seine Wurzeln tief in verborgene Wasser reichen. Es gab den Druiden Pfeile, Schreibrohre und Dachstroh, und es steht für die Suche unter der Oberfläche und für das Bewahren dessen, was kostbar ist. In Ihren Monat fällt Samhain, wenn der Schleier zwischen den Welten dünn wird, und Pluto und Pwyll, der Fürst, der ein Jahr lang über die Unterwelt herrschte, sind Ihre Führer. Sie suchen Geheimnisse und verborgene Wahrheiten und geben sich nie mit einfachen Antworten zufrieden. Sie sind leidenschaftlich, scharfsinnig und anziehend, mit der Treue und der Ehre Ihres Tieres, des Jagdhunds. Sie lieben ein gutes Rätsel und bringen fast jeden dazu, Ihnen seine Geschichte zu erzählen. Als Detektiv, Forscher, Historiker oder Journalist wären Sie in Ihrem Element. Ihre Leidenschaft geht tief, und Sie sind treu bis zum Ende, doch Sie müssen lernen, Ihrem Partner zu vertrauen, statt ihn auf die Probe zu stellen.</translation>
    </message>
    <message>
        <source>The Elder Tree</source>
        <translation>Der Holunder</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <source>The crown goddess - Cailleach Beara</source>
        <translation>Die Kronengöttin – Cailleach Beara</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>The month of Samhain</source>
        <translation>Der Samhain-Monat</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Jet or Black Amber</source>
        <translation>Gagat oder schwarzer Bernstein</translation>
    </message>
    <message>
        <source>Dandelion</source>
        <translation>Löwenzahn</translation>
    </message>
    <message>
        <source>The elder, whose Ogham letter is Ruis, speaks of endings and renewal. Its branches break easily, yet it grows back from any damaged stem with astonishing speed, and its creamy flowers and dark berries have long been gathered for cordials, wines and remedies. Country people asked the Elder Mother&apos;s permission before cutting a single twig. Your month reaches down to the winter solstice, the longest night, and Saturn and Cailleach Beara, the ancient crone of winter who shapes the hills, watch over you. The Hound lends you its loyalty and its sense of honor. You are a free spirit, an adventurer and a seeker, happiest when exploring new places and ideas. You are outgoing and often the life of the party, yet you have a thoughtful, philosophical side that few people see. You are honest to the point of bluntness, and you have little patience for pretense. You may be reckless at times, especially in your younger years, but every fall teaches you something, and you recover faster than anyone. Helpful by nature, you are ready to lend a hand to anyone in trouble, and you give without keeping score. Travel, writing and teaching feed your restless mind, and long walks in the winter air keep you strong and clear-headed.</source>
        <translation>Der Holunder, dessen Ogham-Buchstabe Ruis ist, erzählt von Ende und Erneuerung. Seine Zweige brechen leicht, doch aus jedem beschädigten Stamm treibt er mit erstaunlicher Geschwindigkeit wieder aus, und seine cremeweißen Blüten und dunklen Beeren werden seit jeher für Sirup, Wein und Heilmittel gesammelt. Die Landleute baten die Holundermutter um Erlaubnis, ehe sie auch nur einen einzigen Zweig abschnitten. Ihr Monat reicht bis zur Wintersonnenwende, der längsten Nacht, und Saturn und Cailleach Beara, die uralte Greisin des Winters, die die Hügel formt, wachen über Sie. Der Jagdhund leiht Ihnen seine Treue und seinen Sinn für Ehre. Sie sind ein freier Geist, abenteuerlustig und suchend, und am glücklichsten, wenn Sie neue Orte und Ideen erkunden. Sie sind kontaktfreudig und oft der Mittelpunkt jeder Feier, doch Sie haben auch eine nachdenkliche, philosophische Seite, die nur wenige kennen. Sie sind ehrlich bis zur Unverblümtheit und haben wenig Geduld mit Verstellung. Manchmal sind Sie leichtsinnig, besonders in jüngeren Jahren, doch jeder Sturz lehrt Sie etwas, und Sie kommen schneller wieder auf die Beine als jeder andere. Hilfsbereit, wie Sie sind, stehen Sie jedem in Not gern bei und geben, ohne nachzurechnen. Reisen, Schreiben und Unterrichten nähren Ihren rastlosen Geist, und lange Spaziergänge in der Winterluft halten Sie stark und klar im Kopf.</translation>
    </message>
</context>
<context>
    <name>SignWindow</name>
    <message>
        <source>Your Zuduze Ridavaviz sign</source>
        <translation>Ihr Zuduze-Ridavaviz-Zeichen</translation>
    </message>
    <message>
        <source>Visit the forum</source>
        <translation>Das Forum besuchen</translation>
    </message>
    <message>
        <source>The Ruling Planet</source>
        <translation>Herrscherplanet</translation>
    </message>
    <message>
        <source>The Ruling Deity</source>
        <translation>Schutzgottheit</translation>
    </message>
    <message>
        <source>The Ruling Animal</source>
        <translation>Krafttier</translation>
    </message>
    <message>
        <source>Ogham Term</source>
        <translation>Ogham-Name</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Glücksfarbe</translation>
    </message>
    <message>
        <source>Lucky Month</source>
        <translation>Glücksmonat</translation>
    </message>
    <message>
        <source>Your sign</source>
        <translation>Ihr Zeichen</translation>
    </message>
    <message>
        <source>Tree picture</source>
        <translation>Bild des Baums</translation>
    </message>
    <message>
        <source>Lucky Letter</source>
        <translation>Glücksbuchstabe</translation>
    </message>
    <message>
        <source>Lucky Gemstone</source>
        <translation>Glücksstein</translation>
    </message>
    <message>
        <source>Lucky Flower</source>
        <translation>Glücksblume</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarität</translation>
    </message>
    <message>
        <source>Some Famous People born under this Sign</source>
        <translation>Berühmte Menschen dieses Zeichens</translation>
    </message>
    <message>
        <source>Characteristics :-</source>
        <translation>Wesenszüge:-</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Wesenszüge</translation>
    </message>
    <message>
        <source>Co-branding offer</source>
        <translation>Co-Branding-Angebot</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>D&amp;rucken</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>Unsere &amp;Website besuchen</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>Ü&amp;ber das Programm</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Spenden</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Geld verdienen im Internet</translation>
    </message>
</context>
<context>
    <name>zuduze::Application</name>
    <message>
        <source>Application is already running</source>
        <translation>Das Programm läuft bereits</translation>
    </message>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Möglicherweise ist eine neuere Version dieses Programms erhältlich.<byte value="xd"/>Möchten Sie nach einem Update suchen?</translation>
    </message>
</context>
<context>
    <name>zuduze::ExitScreen</name>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>Eine E-Mail-Adresse darf keine Leerzeichen enthalten</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Bitte geben Sie zwei verschiedene E-Mail-Adressen ein</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein</translation>
    </message>
</context>
<context>
    <name>zuduze::MainWindow</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
</context>
<context>
    <name>zuduze::Printing</name>
    <message>
        <source>Printing is not available.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Drucken ist nicht möglich.<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>zuduze::QtWindowServices</name>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Der Ordner „%1“ existiert nicht.</translation>
    </message>
</context>
<context>
    <name>zuduze::ReferralRequest</name>
    <message>
        <source>Your Name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Ihre E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Ihre Nachricht</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Name Ihres Freundes</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>E-Mail Ihres Freundes</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Bitte geben Sie Ihren Namen ein</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Bitte geben Sie Ihre E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Bitte geben Sie Ihre Nachricht ein</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Bitte geben Sie den Namen Ihres Freundes ein</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Bitte geben Sie die E-Mail-Adresse Ihres Freundes ein</translation>
    </message>
    <message>
        <source>The refer-a-friend request could not be opened in your web browser.</source>
        <translation>Die Empfehlung konnte nicht in Ihrem Webbrowser geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>zuduze::ReportDocument</name>
    <message>
        <source>The Rulling Planet:</source>
        <translation>Herrscherplanet: </translation>
    </message>
    <message>
        <source>The Rulling Deity:</source>
        <translation>Schutzgottheit: </translation>
    </message>
    <message>
        <source>The Rulling Animal: </source>
        <translation>Krafttier: </translation>
    </message>
    <message>
        <source>Ogham Term:</source>
        <translation>Ogham-Name: </translation>
    </message>
    <message>
        <source>Lucky Color :</source>
        <translation>Glücksfarbe: </translation>
    </message>
    <message>
        <source>Lucky Month :</source>
        <translation>Glücksmonat: </translation>
    </message>
    <message>
        <source>Lucky Letter :</source>
        <translation>Glücksbuchstabe: </translation>
    </message>
    <message>
        <source>Lucky Gemstone :</source>
        <translation>Glücksstein: </translation>
    </message>
    <message>
        <source>Lucky Flower :</source>
        <translation>Glücksblume: </translation>
    </message>
    <message>
        <source>Class :</source>
        <translation>Klasse: </translation>
    </message>
    <message>
        <source>Polarity :</source>
        <translation>Polarität: </translation>
    </message>
    <message>
        <source>Some Famous People born under this Sign :</source>
        <translation>Berühmte Menschen dieses Zeichens: </translation>
    </message>
    <message>
        <source>Characteristics :-</source>
        <translation>Wesenszüge:-</translation>
    </message>
    <message>
        <source>Report Generated By </source>
        <translation>Bericht erstellt von </translation>
    </message>
</context>
<context>
    <name>zuduze::ReportPrinting</name>
    <message>
        <source>No temporary file could be made beside it.</source>
        <translation>Daneben ließ sich keine temporäre Datei anlegen.</translation>
    </message>
    <message>
        <source>Not all of it could be written: the disk may be full.</source>
        <translation>Er konnte nicht vollständig geschrieben werden: Möglicherweise ist der Datenträger voll.</translation>
    </message>
</context>
<context>
    <name>zuduze::ReportWindow</name>
    <message>
        <source>Rich Text Format (*.rtf)</source>
        <translation>RTF-Dokument (*.rtf)</translation>
    </message>
    <message>
        <source>The report could not be saved as &quot;%1&quot;.<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>Der Bericht konnte nicht als „%1“ gespeichert werden.<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The report could not be printed to &quot;%1&quot;.<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>Der Bericht konnte nicht nach „%1“ gedruckt werden.<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The report cannot be printed: no printer is installed.</source>
        <translation>Der Bericht kann nicht gedruckt werden: Es ist kein Drucker installiert.</translation>
    </message>
</context>
<context>
    <name>zuduze::promo</name>
    <message>
        <source>The Orvath Forum, where curious minds meet to talk about all things mystic. Come and join us at %1 today.</source>
        <translation>Im Orvath-Forum tauschen sich neugierige Köpfe über alles Mystische aus. Machen Sie noch heute mit: %1</translation>
    </message>
    <message>
        <source>Do you run a web site? Put this program on it under your own brand, with your name and logo, and give your visitors a reason to come back. Click Here for more info on co-branding.</source>
        <translation>Sie haben eine Website? Bieten Sie dieses Programm dort unter Ihrer Marke mit Namen und Logo an, damit Ihre Besucher wiederkommen. Hier klicken für mehr zum Co-Branding.</translation>
    </message>
    <message>
        <source>Looking for a business you can run from home? Get a fully branded copy of this program. Offer it on your own web site under your name. Click here for more details.</source>
        <translation>Ein Geschäft für zu Hause gesucht? Bieten Sie dieses Programm unter Ihrer eigenen Marke auf Ihrer Website an. Hier klicken für Einzelheiten.</translation>
    </message>
    <message>
        <source>Orvath Forum - where mystic minds meet</source>
        <translation>Orvath-Forum – wo sich mystische Köpfe treffen</translation>
    </message>
    <message>
        <source>Visit our web site at %1</source>
        <translation>Besuchen Sie unsere Website %1</translation>
    </message>
    <message>
        <source>Orvath Zuduze Ridavaviz is an astrology program rooted in the Zuduze or Druid tradition. From your date of birth it finds your Zuduze zodiac sign, also known as your tree sign. The Zuduze calendar follows the cycle of the Moon and divides the year into thirteen lunar months. Each tree sign corresponds to a tree, to a letter of the ancient Ogham alphabet and to a Zuduze god. This program is brought to you by Orvath.</source>
        <translation>Orvath Zuduze Ridavaviz ist ein Astrologieprogramm, das in der Zuduze- oder Druidentradition wurzelt. Aus Ihrem Geburtsdatum ermittelt es Ihr Zuduze-Tierkreiszeichen, auch Baumzeichen genannt. Der Zuduze-Kalender folgt dem Lauf des Mondes und teilt das Jahr in dreizehn Mondmonate. Jedes Baumzeichen gehört zu einem Baum, einem Buchstaben des alten Ogham-Alphabets und einem Zuduze-Gott. Dieses Programm kommt von Orvath.</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>Besuchen Sie %1</translation>
    </message>
    <message>
        <source>Looking for a home business opportunity? Start your own Internet business today. Get a fully branded copy of this program for your site.</source>
        <translation>Sie suchen ein Geschäft für zu Hause? Gründen Sie noch heute Ihr eigenes Internetgeschäft. Holen Sie sich dieses Programm unter Ihrer eigenen Marke für Ihre Website.</translation>
    </message>
    <message>
        <source>Programs like this one can only be made and kept up with your support. The best way to support us is to visit the Orvath Forum and become part of our friendly community.</source>
        <translation>Programme wie dieses können nur mit Ihrer Unterstützung entstehen und gepflegt werden. Am besten unterstützen Sie uns, indem Sie das Orvath-Forum besuchen und Teil unserer freundlichen Gemeinschaft werden.</translation>
    </message>
    <message>
        <source>Please visit the Orvath Forum regularly and join in the discussions whenever you can. Without regular visits from users like you, we simply cannot keep these programs going.</source>
        <translation>Bitte besuchen Sie das Orvath-Forum regelmäßig und diskutieren Sie mit, wann immer Sie können. Ohne regelmäßige Besuche von Menschen wie Ihnen können wir diese Programme einfach nicht weiterführen.</translation>
    </message>
    <message>
        <source>The Orvath Forum is a free online place to discuss everything mystic, from tree signs to tarot. Please visit it regularly; your visits help us develop and keep up this program.</source>
        <translation>Das Orvath-Forum ist ein kostenloser Treffpunkt im Internet für alles Mystische, von Baumzeichen bis Tarot. Bitte besuchen Sie es regelmäßig; Ihre Besuche helfen uns, dieses Programm weiterzuentwickeln und zu pflegen.</translation>
    </message>
    <message>
        <source>The Orvath Forum needs your help. Drop by often, share your thoughts and take part in the discussions, so that we can go on making more programs like this one for you.</source>
        <translation>Das Orvath-Forum braucht Ihre Hilfe. Schauen Sie oft vorbei, teilen Sie Ihre Gedanken und diskutieren Sie mit, damit wir weiterhin Programme wie dieses für Sie entwickeln können.</translation>
    </message>
    <message>
        <source>Click here to visit the Orvath Forum now at %1</source>
        <translation>Hier klicken, um jetzt das Orvath-Forum auf %1 zu besuchen</translation>
    </message>
    <message>
        <source>We hope you have enjoyed Orvath Zuduze Ridavaviz. If you did, there is much more waiting for you in Starwick, our family of programs. Starwick covers astrology, psychic matters, tarot, numerology and the occult, and every program in it is simple to use, fun to explore and informative. Try a tarot spread, look into the numbers in your name, or discover what the stars and the trees have to say about you. Give them a try, and if you like what you find, please tell your friends and family about Starwick so that they can enjoy it too. Thank you for your support and for spreading the word.</source>
        <translation>Wir hoffen, Orvath Zuduze Ridavaviz hat Ihnen gefallen. Wenn ja, wartet in Starwick, unserer Programmfamilie, noch viel mehr auf Sie. Starwick umfasst Astrologie, Übersinnliches, Tarot, Numerologie und Okkultes, und jedes Programm darin ist einfach zu bedienen, unterhaltsam und lehrreich. Legen Sie die Tarotkarten, ergründen Sie die Zahlen in Ihrem Namen oder entdecken Sie, was die Sterne und die Bäume über Sie verraten. Probieren Sie es aus, und wenn Ihnen gefällt, was Sie finden, erzählen Sie bitte Freunden und Familie von Starwick, damit auch sie Freude daran haben. Vielen Dank für Ihre Unterstützung und Ihre Weiterempfehlung.</translation>
    </message>
</context>
</TS>
