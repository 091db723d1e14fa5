#include "core/SignCatalogue.h"

namespace zuduze {

// Written out in TreeSign order; the irregular spellings are the ones people know these signs by.
constexpr SignTable signCatalogue{{{
    // Birch
    {
        .title = ZUDUZE_TRANSLATABLE("The Birch Tree"),
        .sign = TreeSign::Birch,
        .rulingPlanet = ZUDUZE_TRANSLATABLE("Sun"),
        .rulingDeity = ZUDUZE_TRANSLATABLE("The warrior God - Lugh"),
        .rulingAnimal = ZUDUZE_TRANSLATABLE("The White Stag which symbolizes ambition and ideals"),
        .oghamTerm = "Beith",
        .luckyColor = ZUDUZE_TRANSLATABLE("White"),
        .luckyMonth = ZUDUZE_TRANSLATABLE("November"),
        .luckyLetter = ZUDUZE_TRANSLATABLE("B"),
        .luckyGemstone = ZUDUZE_TRANSLATABLE("Rock Crystal"),
        .luckyFlower = ZUDUZE_TRANSLATABLE("Common Daisy"),
        .treeClass = ZUDUZE_TRANSLATABLE("Peasant"),
        .polarity = ZUDUZE_TRANSLATABLE("Feminine"),
        .famousPeople = "Louis Pasteur, J. R. R. Tolkien, Elvis Presley",
        .characteristics = ZUDUZE_TRANSLATABLE(
            "The birch is the first tree of the Zuduze year and bears Beith, the "
            "opening letter of the Ogham alphabet. It is the pioneer that takes root first on "
            "bare, burnt or cleared ground, and the Druids swept out the old year with birch "
            "twigs, so it stands for fresh starts, cleansing and the light coming back after "
            "midwinter. Under the Sun and the warrior god Lugh, master of every craft, you were "
            "born with a steady inner fire and a clear sense of direction. Like the White Stag "
            "that leads hunters ever deeper into the forest, you are drawn on by ambition and high "
            "ideals, and you rarely settle for second best. You are disciplined, patient and "
            "tougher than your calm manner suggests; once you set a goal you keep climbing until "
            "it is reached. Others find you dependable and quietly charming, and in a crisis "
            "people look to you to take charge. You can be reserved, even cool, with strangers, "
            "and you hold yourself to standards that are hard to live up to. Learn to rest now and "
            "then and to forgive small failings, both your own and those of the people you love, "
            "and your warmth will show. Like the daisy that opens to the morning, you are at your "
            "best when you greet each day as a new beginning."),
    },
    // Rowan
    {
        .title = ZUDUZE_TRANSLATABLE("The Rown Tree"),
        .sign = TreeSign::Rowan,
        .rulingPlanet = ZUDUZE_TRANSLATABLE("Uranus"),
        .rulingDeity = ZUDUZE_TRANSLATABLE("The fertility goddess - Brigid"),
        .rulingAnimal =
            ZUDUZE_TRANSLATABLE("The Dragon which symbolizes inspiration and creativity"),
        .oghamTerm = "Luis",
        .luckyColor = ZUDUZE_TRANSLATABLE("Red/Grey"),
        .luckyMonth = ZUDUZE_TRANSLATABLE("December"),
        .luckyLetter = ZUDUZE_TRANSLATABLE("L"),
        .luckyGemstone = ZUDUZE_TRANSLATABLE("Peridot"),
        .luckyFlower = ZUDUZE_TRANSLATABLE("Snowdrop"),
        .treeClass = ZUDUZE_TRANSLATABLE("Peasant"),
        .polarity = ZUDUZE_TRANSLATABLE("Masculine"),
        .famousPeople = "Wolfgang Amadeus Mozart, Charles Dickens, Charles Darwin",
        .characteristics = ZUDUZE_TRANSLATABLE(
            "Known as Luis among the Ogham letters, the rowan guards against harm "
            "and quickens life. Country people planted it beside the door and tied its twigs over "
            "the byre to keep enchantment away, and each of its scarlet berries carries a tiny "
            "five-pointed star. Its month holds Imbolc, the feast of Brigid, goddess of fertility, "
            "healing, poetry and the forge, when the first lambs are born and snowdrops break the "
            "frozen earth. Born under Uranus and guarded by the Dragon, you are original, "
            "inventive and a little ahead of your time. Ideas arrive in you like sparks, and you "
            "have the gift of turning them into something others can use and enjoy. You value your "
            "independence highly and dislike being told what to think, yet you care deeply about "
            "fairness and will stand up for anyone who is treated badly. Friends prize your humor "
            "and your loyalty, though some find your sudden changes of mood hard to follow. You "
            "tend to hide your feelings behind a cool, clever surface; when you let a partner see "
            "the tender heart beneath, love becomes lasting. Science, invention, writing and the "
            "arts give your restless imagination room to fly, and you often do your finest work "
            "when you are left alone to experiment."),
    },
    // Ash
    {
        .title = ZUDUZE_TRANSLATABLE("The Ash Tree"),
        .sign = TreeSign::Ash,
        .rulingPlanet = ZUDUZE_TRANSLATABLE("Neptune"),
        .rulingDeity = ZUDUZE_TRANSLATABLE("The magician and the trickster god - Gwydion"),
        .rulingAnimal = ZUDUZE_TRANSLATABLE("The Adder which symbolizes wisdom and energy"),
        .oghamTerm = "Nion",
        .luckyColor = ZUDUZE_TRANSLATABLE("Green"),
        .luckyMonth = ZUDUZE_TRANSLATABLE("March"),
        .luckyLetter = ZUDUZE_TRANSLATABLE("N"),
        .luckyGemstone = ZUDUZE_TRANSLATABLE("Coral"),
        .luckyFlower = ZUDUZE_TRANSLATABLE("Wood Anemone / Buttercup"),
        .treeClass = ZUDUZE_TRANSLATABLE("Chieftian"),
        .polarity = ZUDUZE_TRANSLATABLE("Feminine"),
        .famousPeople = "Victor Hugo, Alexander Graham Bell, Albert Einstein",
        .characteristics = ZUDUZE_TRANSLATABLE(
            "The ash, which gives its name to the Ogham letter Nion, was honored by "
            "the Druids as a great tree linking the world below, the world of people and the "
            "heavens above. Three of the five sacred trees of ancient Ireland were ashes, and its "
            "straight, springy wood gave spear shafts, oars and the staffs of healers. Its month "
            "comes in the last weeks of winter, when the sap begins to rise and the year hangs "
            "between sleep and waking. With Neptune as your planet, the shape-shifting Gwydion as "
            "your patron and the Adder at your side, you are an artist and a dreamer with a very "
            "practical streak. You have a lively, searching mind and a deep well of intuition, and "
            "you often know things before you can say how you know them. You are free-spirited and "
            "sometimes unpredictable, moved more by inspiration than by routine, and you will not "
            "be hurried or hemmed in. Gentle and imaginative, you have a talent for words, music "
            "or magic of the everyday kind, and you can win almost anyone over when you wish. Your "
            "heart, once given, is given completely, but you need a partner who respects your "
            "independence and never tries to tame you. Your energy runs high, so balance it with "
            "sleep and quiet days by the water."),
    },
    // Alder
    {
        .title = ZUDUZE_TRANSLATABLE("The Alder Tree"),
        .sign = TreeSign::Alder,
        .rulingPlanet = ZUDUZE_TRANSLATABLE("Mars"),
        .rulingDeity = ZUDUZE_TRANSLATABLE("The god of the spiritual world - Bran, the Blessed"),
        .rulingAnimal = ZUDUZE_TRANSLATABLE("The fox which symbolizes cunningness and skill"),
        .oghamTerm = "Fern",
        .luckyColor = ZUDUZE_TRANSLATABLE("Crimson"),
        .luckyMonth = ZUDUZE_TRANSLATABLE("January"),
        .luckyLetter = ZUDUZE_TRANSLATABLE("F and V"),
        .luckyGemstone = ZUDUZE_TRANSLATABLE("Ruby"),
        .luckyFlower = ZUDUZE_TRANSLATABLE("Broom"),
        .treeClass = ZUDUZE_TRANSLATABLE("Chieftian"),
        .polarity = ZUDUZE_TRANSLATABLE("Masculine"),
        .famousPeople = "Harry Houdini, Vincent van Gogh, Hans Christian Andersen",
        .characteristics = ZUDUZE_TRANSLATABLE(
            "The alder grows with its feet in the water, and its timber, which rots "
            "quickly in open air, lasts for ages when it is sunk in mud; whole towns have stood on "
            "alder piles. Its Ogham letter is Fern, and when the wood is cut it turns from white "
            "to a deep orange-red, as if the tree were bleeding. It belongs to Bran the Blessed, "
            "the giant king who laid his body across a river so that his army could cross, which "
            "makes it the emblem of bridges, courage and leadership. Its month opens at the spring "
            "equinox, and under Mars and the Fox you are a born trailblazer. You are confident, "
            "quick-witted and resourceful, with a knack for finding a way where others see none. "
            "You make friends easily and mix well with every kind of person, and you prefer action "
            "to long discussion. You have a gift for linking people, ideas and places that no one "
            "else thought to connect, just as Bran became a bridge for his people. Your impatience "
            "can make you sharp with slower folk, so try to temper your fire with tact. Sport, "
            "travel and lively teamwork keep your body and spirit in good shape."),
    },
    // Willow
    {
        .title = ZUDUZE_TRANSLATABLE("The Willow Tree"),
        .sign = TreeSign::Willow,
        .rulingPlanet = ZUDUZE_TRANSLATABLE("Moon"),
        .rulingDeity = ZUDUZE_TRANSLATABLE("The Moon goddess - Ceridwen"),
        .rulingAnimal =
            ZUDUZE_TRANSLATABLE("The hare which symbolizes quick adoptions and adjustments"),
        .oghamTerm = "Saille",
        .luckyColor = ZUDUZE_TRANSLATABLE("Any bright color"),
        .luckyMonth = ZUDUZE_TRANSLATABLE("February"),
        .luckyLetter = ZUDUZE_TRANSLATABLE("S"),
        .luckyGemstone = ZUDUZE_TRANSLATABLE("Moonstone"),
        .luckyFlower = ZUDUZE_TRANSLATABLE("Primrose"),
        .treeClass = ZUDUZE_TRANSLATABLE("Peasant"),
        .polarity = ZUDUZE_TRANSLATABLE("Feminine"),
        .famousPeople = "Charlie Chaplin, Sigmund Freud, Audrey Hepburn",
        .characteristics = ZUDUZE_TRANSLATABLE(
            "The willow, Saille to the Ogham carvers, loves water and moonlight and "
            "is sacred to the Moon goddess Ceridwen, keeper of the cauldron of wisdom and rebirth. "
            "It bends under the storm without breaking, a cut branch thrust into wet ground will "
            "take root, and its bark was long steeped by healers to ease pain and fever. Your "
            "month falls in the heart of spring and takes in the fires of Beltane, when the land "
            "turns green and the days grow long. Born under the Moon and watched over by the Hare, "
            "you are intuitive, sensitive and deeply in touch with the tides of your own feelings. "
            "You notice what others miss, you remember everything and you have a rare talent for "
            "reading a person's mood from a glance. Your imagination is rich, and many people of "
            "this sign are drawn to poetry, music, painting or the study of old mysteries. You "
            "adapt quickly when life changes course, yet underneath you are persistent and "
            "surprisingly tough. Your moods can wax and wane like the Moon itself, and when you "
            "feel hurt you may withdraw into silence. As a lover you are devoted, romantic and "
            "protective, and you need a patient partner who gives you room to dream. Time near "
            "rivers, lakes or the sea restores your spirit better than any medicine, and a "
            "moonstone close to your skin is said to calm your heart."),
    },
    // Hawthorn
    {
        .title = ZUDUZE_TRANSLATABLE("The Howthron Tree"),
        .sign = TreeSign::Hawthorn,
        .rulingPlanet = ZUDUZE_TRANSLATABLE("Vulcan"),
        .rulingDeity = ZUDUZE_TRANSLATABLE("The summer flower goddess - Olwen"),
        .rulingAnimal = ZUDUZE_TRANSLATABLE("The owl which symbolizes patience and wisdom"),
        .oghamTerm = "Uath",
        .luckyColor = ZUDUZE_TRANSLATABLE("Purple"),
        .luckyMonth = ZUDUZE_TRANSLATABLE("April/ May"),
        .luckyLetter = ZUDUZE_TRANSLATABLE("H"),
        .luckyGemstone = ZUDUZE_TRANSLATABLE("Topaz"),
        .luckyFlower = ZUDUZE_TRANSLATABLE("Wood Sorrel"),
        .treeClass = ZUDUZE_TRANSLATABLE("Peasant"),
        .polarity = ZUDUZE_TRANSLATABLE("Masculine"),
        .famousPeople = "Arthur Conan Doyle, John F. Kennedy, Marilyn Monroe",
        .characteristics = ZUDUZE_TRANSLATABLE(
            "The hawthorn, called Uath in Ogham, is the May tree whose white "
            "blossom crowns the hedges at the start of summer. Long held to be a doorway to the "
            "fairy world, a lone thorn standing in a field was never cut, and bringing its blossom "
            "indoors was thought to invite misfortune. Olwen, the summer flower goddess, claims it "
            "as her own; white clover sprang up in her footsteps as she walked. Born under Vulcan, "
            "the hidden planet of the forge, and guided by the patient, watchful Owl, you are far "
            "more than you appear to be. On the surface you may seem ordinary, easygoing and "
            "content, but inside you burn with creative fire and bold plans. You are a natural "
            "listener, and people pour out their troubles to you because you hear them without "
            "judging. Your sense of humor is keen and your view of the world is broad, and you "
            "find the funny side of even a difficult day. You adapt to almost any setting and are "
            "often found in roles that call for trust, such as healing, teaching, counseling or "
            "guarding others. With those you love you are faithful and protective, though you "
            "guard your own inner life with thorns, and few are allowed to see all of it. Learn to "
            "show your true gifts openly; the world has been waiting for them, and they will "
            "flower as surely as the May."),
    },
    // Oak
    {
        .title = ZUDUZE_TRANSLATABLE("The Oak Tree"),
        .sign = TreeSign::Oak,
        .rulingPlanet = ZUDUZE_TRANSLATABLE("Jupiter"),
        .rulingDeity = ZUDUZE_TRANSLATABLE("The father of all Gods - Dagda"),
        .rulingAnimal = ZUDUZE_TRANSLATABLE("The wren which symbolizes simplicity and wit"),
        .oghamTerm = "Duir",
        .luckyColor = ZUDUZE_TRANSLATABLE("Black and dark brown"),
        .luckyMonth = ZUDUZE_TRANSLATABLE("May"),
        .luckyLetter = ZUDUZE_TRANSLATABLE("D"),
        .luckyGemstone = ZUDUZE_TRANSLATABLE("Diamond"),
        .luckyFlower = ZUDUZE_TRANSLATABLE("Coltsfoot"),
        .treeClass = ZUDUZE_TRANSLATABLE("Chieftain"),
        .polarity = ZUDUZE_TRANSLATABLE("Masculine"),
        .famousPeople = "Anne Frank, Helen Keller",
        .characteristics = ZUDUZE_TRANSLATABLE(
            "The oak is the king of the forest and one of the most sacred trees of "
            "all; its Ogham name, Duir, means door, and the oak was seen as the gateway to "
            "strength and deep knowledge. Some say the very word Druid grew from an old name for "
            "the oak, and the Druids held their rites in its groves. Your month holds midsummer, "
            "when the Sun stands at its height, and Jupiter and the Dagda, the good father of the "
            "gods whose cauldron never ran empty, preside over you. The little Wren, who won the "
            "crown of the birds by wit rather than muscle, is your creature. You are strong, "
            "steady and generous, a protector by nature who cannot walk past someone in need. You "
            "speak with quiet authority and usually become the pillar your family, friends or "
            "workplace leans on. You are optimistic and full of good sense, with a deep respect "
            "for history, tradition and the wisdom of your elders. You can be stubborn and slow to "
            "change your mind, and you may take on so much that you forget your own needs. You "
            "thrive in leadership, law, teaching, building or any work that serves the common "
            "good, and your word, once given, is as solid as oak. Pace yourself, and your deep "
            "roots will carry you through a long and rich life."),
    },
    // Holly
    {
        .title = ZUDUZE_TRANSLATABLE("The Holly Tree"),
        .sign = TreeSign::Holly,
        .rulingPlanet = ZUDUZE_TRANSLATABLE("Earth"),
        .rulingDeity = ZUDUZE_TRANSLATABLE("The smith god - Govannon"),
        .rulingAnimal = ZUDUZE_TRANSLATABLE("The unicorn which symbolizes strength and purity"),
        .oghamTerm = "Tinn",
        .luckyColor = ZUDUZE_TRANSLATABLE("Dark grey"),
        .luckyMonth = ZUDUZE_TRANSLATABLE("June"),
        .luckyLetter = ZUDUZE_TRANSLATABLE("T"),
        .luckyGemstone = ZUDUZE_TRANSLATABLE("Red Carnelian"),
        .luckyFlower = ZUDUZE_TRANSLATABLE("Meadow - Sweet"),
        .treeClass = ZUDUZE_TRANSLATABLE("Peasant"),
        .polarity = ZUDUZE_TRANSLATABLE("Feminine"),
        .famousPeople = "Nelson Mandela, Ernest Hemingway, Amelia Earhart",
        .characteristics = ZUDUZE_TRANSLATABLE(
            "The holly, Tinn in the old tree alphabet, keeps its glossy green "
            "leaves through the darkest winter and arms them with sharp points, so it has always "
            "been a tree of life, guardianship and endurance. In old lore the Holly King takes the "
            "crown from the Oak King at midsummer and rules the waning half of the year, and your "
            "month begins just after that changing of the guard. The harvest feast of Lughnasadh "
            "falls within it, and your patron is Govannon, the divine smith who forged weapons "
            "that never missed their mark. Your planet is the Earth itself and your animal the "
            "Unicorn, emblem of strength and purity. Like the holly, you are noble, resilient and "
            "born to take the lead. You are ambitious and clear-headed, you rise to a challenge "
            "rather than shrink from it, and you meet hardship with remarkable courage. You are "
            "intelligent and learn best by doing, taking pleasure in work well finished. Under "
            "your confident manner you are kind, affectionate and more generous than you let "
            "people see, and you defend those you love fiercely. You can grow restless or proud "
            "when your efforts go unnoticed, and you sometimes hide insecurity behind prickles. "
            "Once you have chosen a partner you are loyal, warm and steadfast, and a career in "
            "management, engineering, crafts or public service rewards your gifts."),
    },
    // Hazel
    {
        .title = ZUDUZE_TRANSLATABLE("The Hazel Tree"),
        .sign = TreeSign::Hazel,
        .rulingPlanet = ZUDUZE_TRANSLATABLE("Mercury"),
        .rulingDeity =
            ZUDUZE_TRANSLATABLE("The sea god and the god of disguise - Manannan Mac Lir"),
        .rulingAnimal = ZUDUZE_TRANSLATABLE("The salmon which symbolizes inspiration"),
        .oghamTerm = "Coll",
        .luckyColor = ZUDUZE_TRANSLATABLE("Brown"),
        .luckyMonth = ZUDUZE_TRANSLATABLE("July"),
        .luckyLetter = ZUDUZE_TRANSLATABLE("K and C"),
        .luckyGemstone = ZUDUZE_TRANSLATABLE("Amethyst"),
        .luckyFlower = ZUDUZE_TRANSLATABLE("Vervain"),
        .treeClass = ZUDUZE_TRANSLATABLE("Chieftain"),
        .polarity = ZUDUZE_TRANSLATABLE("Feminine"),
        .famousPeople = "Alfred Hitchcock, Napoleon Bonaparte, Johann Wolfgang von Goethe",
        .characteristics = ZUDUZE_TRANSLATABLE(
            "Coll, the hazel of the Ogham, stands for wisdom and poetic insight. "
            "Old tales speak of nine hazels that hung over a sacred well and dropped their nuts "
            "into the water, where a salmon ate them and became the wisest creature in the world; "
            "whoever tasted its flesh gained all its knowledge. Forked hazel rods are still used "
            "to find hidden water, and the tree belongs to Manannan Mac Lir, the god of the sea "
            "and master of disguise, who could take any shape he pleased. Your month ripens in "
            "late summer under Mercury, and like the Salmon who guides you, you are hungry for "
            "understanding. You are clever, organized and efficient, with a sharp eye for detail "
            "and a memory for facts that amazes those around you. You are an excellent student, "
            "speaker and writer, and you often seem to know the answer before the question is "
            "finished. You like order and can grow anxious when things are left to chance, so be "
            "kind to yourself when plans go astray. Your wit can be cutting, yet you are charming, "
            "and your friends know they can count on you for honest advice and practical help. "
            "Like Manannan, you can slip into any role a moment demands. Research, teaching, "
            "medicine or any field that rewards a brilliant mind will satisfy you."),
    },
    // Vine
    {
        .title = ZUDUZE_TRANSLATABLE("The Vine Tree"),
        .sign = TreeSign::Vine,
        .rulingPlanet = ZUDUZE_TRANSLATABLE("Venus"),
        .rulingDeity = ZUDUZE_TRANSLATABLE("The god of light - Tuatha De Dannan"),
        .rulingAnimal =
            ZUDUZE_TRANSLATABLE("The swan which symbolizes beauty and has a graceful nature"),
        .oghamTerm = "Muin",
        .luckyColor = ZUDUZE_TRANSLATABLE("All multi-hued colors"),
        .luckyMonth = ZUDUZE_TRANSLATABLE("August"),
        .luckyLetter = ZUDUZE_TRANSLATABLE("M"),
        .luckyGemstone = ZUDUZE_TRANSLATABLE("Emerald"),
        .luckyFlower = ZUDUZE_TRANSLATABLE("Valerian"),
        .treeClass = ZUDUZE_TRANSLATABLE("Chieftain"),
        .polarity = ZUDUZE_TRANSLATABLE("Androgynous"),
        .famousPeople = "Freddie Mercury, Agatha Christie, H. G. Wells",
        .characteristics = ZUDUZE_TRANSLATABLE(
            "The vine, which the Ogham writes as Muin, speaks of harvest, joy and "
            "prophecy; its fruit ripens in the short golden weeks before the cold, and its wine "
            "was thought to loosen the tongue and reveal the truth. Your month holds the autumn "
            "equinox, when day and night stand equal, which makes yours the sign of balance. You "
            "are guided by Venus, by the shining Tuatha De Dannan, people of light, and by the "
            "graceful Swan. Your nature carries both masculine and feminine sides, and you view "
            "every matter from two directions at once. That makes you fair, diplomatic and a fine "
            "judge of people, though it can also make decisions painfully slow for you. You have "
            "refined taste and a love of beauty, comfort and the good things of life, from fine "
            "food to art and music. Others are drawn to your elegance and calm charm, and you are "
            "a gracious host who remembers every guest's favorite dish. You are sensitive and "
            "sometimes uncertain of yourself, needing approval more than you admit. When you trust "
            "your own judgment, you become a wise counselor and a true friend. Art, design, law "
            "and hospitality all bring out your best, and a harmonious home, filled with color and "
            "music, keeps your health in good order."),
    },
    // Ivy
    {
        .title = ZUDUZE_TRANSLATABLE("The Ivy Tree"),
        .sign = TreeSign::Ivy,
        .rulingPlanet = ZUDUZE_TRANSLATABLE("Persephone"),
        .rulingDeity = ZUDUZE_TRANSLATABLE("The fairy god - Guinevere"),
        .rulingAnimal =
            ZUDUZE_TRANSLATABLE("The butterfly which symbolizes colorful nature and faith"),
        .oghamTerm = "Gort",
        .luckyColor = ZUDUZE_TRANSLATABLE("Sky blue"),
        .luckyMonth = ZUDUZE_TRANSLATABLE("September"),
        .luckyLetter = ZUDUZE_TRANSLATABLE("G"),
        .luckyGemstone = ZUDUZE_TRANSLATABLE("Opal"),
        .luckyFlower = ZUDUZE_TRANSLATABLE("Woody Nightshade"),
        .treeClass = ZUDUZE_TRANSLATABLE("Chieftain"),
        .polarity = ZUDUZE_TRANSLATABLE("Masculine"),
        .famousPeople = "Mahatma Gandhi, John Lennon, Oscar Wilde",
        .characteristics = ZUDUZE_TRANSLATABLE(
            "The ivy, whose Ogham name is Gort, winds its way upward in spirals, "
            "clings through every storm and stays green when the other trees stand bare. It "
            "flowers late in the year, feeding the last bees of autumn, and it has come to mean "
            "tenacity, growth through hardship and the bonds that hold people together. Your month "
            "runs through the turning of the leaves toward Samhain, under Persephone, named for "
            "the maiden who returns from the underworld each spring, and under the gentle fairy "
            "Guinevere. Your animal is the Butterfly, sign of color and of faith in "
            "transformation. You have an unusual strength of spirit and a quiet, steady faith that "
            "carries you through setbacks that would crush others. You are compassionate, loyal "
            "and generous, and you often put the needs of friends and family before your own. "
            "Charming and sociable, you have a sharp mind and a gift for making anyone feel at "
            "ease. Life may test you more than most, but each trial leaves you wiser and more "
            "resourceful. Beware of clinging too tightly to people or to the past; let go, and new "
            "growth follows. In a relationship you are devoted and deeply romantic, and work in "
            "the caring professions, in diplomacy or in the arts lets your kindness shine."),
    },
    // Reed
    {
        .title = ZUDUZE_TRANSLATABLE("The Reed Tree"),
        .sign = TreeSign::Reed,
        .rulingPlanet = ZUDUZE_TRANSLATABLE("Pluto"),
        .rulingDeity = ZUDUZE_TRANSLATABLE("The underworld god - Pwyll"),
        .rulingAnimal = ZUDUZE_TRANSLATABLE("The hound dog which symbolizes loyalty and honor"),
        .oghamTerm = "Ngetal",
        .luckyColor = ZUDUZE_TRANSLATABLE("Grass green"),
        .luckyMonth = ZUDUZE_TRANSLATABLE("October"),
        .luckyLetter = ZUDUZE_TRANSLATABLE("N and G"),
        .luckyGemstone = ZUDUZE_TRANSLATABLE("Jasper"),
        .luckyFlower = ZUDUZE_TRANSLATABLE("Water Mint"),
        .treeClass = ZUDUZE_TRANSLATABLE("Shrub"),
        .polarity = ZUDUZE_TRANSLATABLE("Feminine"),
        .famousPeople = "Marie Curie, Claude Monet, Carl Sagan",
        .characteristics = ZUDUZE_TRANSLATABLE(
            "The reed, written Ngetal in Ogham, rises straight toward the light "
            "while its roots reach deep into hidden waters. It gave the Druids arrows, pens and "
            "thatch, and it stands for the search beneath the surface and for the keeping of what "
            "is precious. Your month holds Samhain, when the veil between the worlds grows thin, "
            "and Pluto and Pwyll, the prince who ruled the underworld for a year, are your guides. "
            "You are a seeker of secrets and hidden truths, never satisfied with easy answers. You "
            "are intense, perceptive and magnetic, with the loyalty and honor of your animal, the "
            "Hound. You love a good mystery, and you can coax almost anyone into telling you their "
            "story. You would make a fine detective, researcher, historian or journalist. Your "
            "passion runs deep and you are faithful to the end, but you must learn to trust your "
            "partner rather than test them."),
    },
    // Elder
    {
        .title = ZUDUZE_TRANSLATABLE("The Elder Tree"),
        .sign = TreeSign::Elder,
        .rulingPlanet = ZUDUZE_TRANSLATABLE("Saturn"),
        .rulingDeity = ZUDUZE_TRANSLATABLE("The crown goddess - Cailleach Beara"),
        .rulingAnimal = ZUDUZE_TRANSLATABLE("The hound dog which symbolizes loyalty and honor"),
        .oghamTerm = "Ruis",
        .luckyColor = ZUDUZE_TRANSLATABLE("Red"),
        .luckyMonth = ZUDUZE_TRANSLATABLE("The month of Samhain"),
        .luckyLetter = ZUDUZE_TRANSLATABLE("R"),
        .luckyGemstone = ZUDUZE_TRANSLATABLE("Jet or Black Amber"),
        .luckyFlower = ZUDUZE_TRANSLATABLE("Dandelion"),
        .treeClass = ZUDUZE_TRANSLATABLE("Shrub"),
        .polarity = ZUDUZE_TRANSLATABLE("Masculine"),
        .famousPeople = "Mark Twain, Walt Disney, Jane Austen",
        .characteristics = ZUDUZE_TRANSLATABLE(
            "The elder, whose Ogham letter is Ruis, speaks of endings and renewal. "
            "Its branches break easily, yet it grows back from any damaged stem with astonishing "
            "speed, and its creamy flowers and dark berries have long been gathered for cordials, "
            "wines and remedies. Country people asked the Elder Mother's permission before cutting "
            "a single twig. Your month reaches down to the winter solstice, the longest night, and "
            "Saturn and Cailleach Beara, the ancient crone of winter who shapes the hills, watch "
            "over you. The Hound lends you its loyalty and its sense of honor. You are a free "
            "spirit, an adventurer and a seeker, happiest when exploring new places and ideas. You "
            "are outgoing and often the life of the party, yet you have a thoughtful, "
            "philosophical side that few people see. You are honest to the point of bluntness, and "
            "you have little patience for pretense. You may be reckless at times, especially in "
            "your younger years, but every fall teaches you something, and you recover faster than "
            "anyone. Helpful by nature, you are ready to lend a hand to anyone in trouble, and you "
            "give without keeping score. Travel, writing and teaching feed your restless mind, and "
            "long walks in the winter air keep you strong and clear-headed."),
    },
}}};

} // namespace zuduze
