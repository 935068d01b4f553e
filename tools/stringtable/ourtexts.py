"""Our texts for the rows whose text the documents do not give: by key
(guided tips, item and furniture names), by id (single rows), and by
groups of ids that the game picks from (a group's texts are used in turn
when it has more ids than texts)."""
import re

from sections import words_of_name

KEY_TEXTS = [
    (re.compile(r'^eString_NA$'), '   N/A'),  # shown with its leading blanks
    (re.compile(r'^eTTipStandAloneFamilyScreen$'), 'This is your family. Tap a member to see more about them.\n'),
    (re.compile(r'^eTTipStandAloneTrophiesScreen$'), 'These are your goals. Reach them to earn coins!\n'),
    (re.compile(r'^eTTipStandAloneCollectScreen$'), 'These are your collections. Find every piece to complete a set!\n'),
    (re.compile(r'^eTTipStandAloneWorkWait$'), 'Work has not started yet. Check back a little later.\n'),
    (re.compile(r'^eTTipStandAloneWorkFail$'), 'The work could not be finished this time. Try again later.\n'),
    (re.compile(r'^eTipUpgrades$'), 'Upgrades help your family work better. Look for them in the Store!'),
    (re.compile(r'^eTipStartNewGeneration$'), 'The children have grown up. You can start a new generation!'),
    (re.compile(r'^eTipFamilyLostTreeFull$'), 'The family tree is full. Start a new family to keep playing.'),
]

# Names a player would read as real products, in item and furniture
# identifiers.
INVENTED_NAMES = {'Purell': 'Germ Away', 'Spackle': 'Wall Patch', 'Shopvac': 'Dust Hog', 'Ipod': 'Tune Pod',
                  'Barbies': 'Fashion Dolls'}

# Texts the documents give that a player would read as a real person's or
# a television series' name: ours instead, same ids and keys.
REPLACED_TEXTS = {
    668: 'Top this!',
    776: 'Good as new',
    796: 'Eagle eye!',
}

# Texts the game shows that the documents give without id or key.
OUR_KEY_TEXTS = {
    'eString_NeedsSpecialTraining': 'Special training is needed to collect this',
}

ID_TEXTS = {
    # The guided tutorial's steps, each instruction and what follows it.
    2299: 'Welcome! Tap the arrow to adopt the first member of your family.',
    2300: 'Welcome to your new home! Your family lives here now. Watch them, and help them along.',
    2301: 'Drag your finger across the screen to look around the house.',
    2302: 'Well done! You can see every room of the house this way.',
    2303: 'Touch a member of your family to see how they are doing.',
    2304: 'The box down here shows who is selected, what they are doing and how they feel.',
    2305: 'Touch and hold a member of your family, then move your finger to pick them up.',
    2306: 'Up they go! Let go of them to put them down somewhere else.',
    2307: 'Carry a member of your family to the bathroom sink and drop them there to wash up.',
    2308: 'Clean hands keep your family healthy. Drop them on other things to see what they do.',
    2309: 'Drop a member of your family on the kitchen table to have a meal.',
    2310: 'A full stomach makes for a happy family. Keep an eye on the food in the kitchen.',
    2311: 'Drag the groceries from the item bar onto the kitchen table.',
    2312: 'The groceries are in! Now your family can cook and eat.',
    2313: 'Drag the praise glove onto a member of your family who is doing something good.',
    2314: "Praise teaches them what you like, and scolding what you don't.",
    2315: 'Tap the portrait button to learn more about the member you selected.',
    2316: 'Here you see their likes and dislikes, their mood and their career.',
    2317: 'Drop a grown-up where they practise their work to help their career along.',
    2318: 'Practice earns promotions, and promotions earn more coins.',
    2319: 'Tap the Store button to see what you can buy.',
    2320: 'Welcome to the Store! Furniture, services and upgrades are all here.',
    2321: 'Buy something for the house, then place it wherever you like.',
    2322: 'Nice choice! New things give your family more to do.',
    2323: 'Drop one partner on the other to bring the couple together.',
    2324: 'What a lovely couple! Happy couples may wish for a family of their own.',
    2325: 'Drop the couple on their bed to give them some time alone.',
    855: 'Hey! Where have you been? We have been feeling neglected. ',
    857: 'Whoa, where have you been? We were starting to think that you were not coming back to take care '
         'of us anymore! ',
    865: 'Twins! Two little bundles of joy at once, we can hardly believe it. ',
    866: 'Triplets! Three new babies in one day, the house has never been so loud. ',
    # The game's own text, given in parentheses where the extractor does
    # not look for texts.
    1981: 'Trash can is already empty!',
    2016: 'They are too hungry to think about that right now!',
    2017: 'Someone is not feeling well enough for that!',
    2019: 'There is already a baby on the way!',
    2021: 'Not this time. Maybe later!',
    2027: 'That person is in no shape for romance!',
    2333: 'Sometimes a couple is just not in the mood. Keep them happy and try again later.\n',
    2334: 'Congratulations! A baby is on the way. Keep the mother healthy and well fed.\n',
    2336: "That's the end of the tutorial. Your family is in your hands now. Have fun!\n",
}

GROUPS = [
    # Where a carried villager is dropped: "He" or "She" and one of these.
    ((3, 10), [' looks around.', ' takes a good look at this.', ' seems curious.', ' wonders what this is for.']),
    ((2200, 2267), [' looks around.', ' takes a good look at this.', ' seems curious.', ' wonders what this is for.',
                    ' likes it here.', ' is not sure about this spot.']),
    # Lines of a villager's letter, by what it tells.
    ((563, 565), ["It's a little lonely in this big house all by myself. ", 'I wish I had someone to talk to. ',
                  'The house feels so empty with just me. ']),
    ((566, 568), ['The fridge is looking a little bare. ', 'We are running low on food. ',
                  'Could we get some more groceries soon? ']),
    ((570, 572), ['Money is a bit tight these days. ', 'We need to be careful with our coins. ',
                  'The bank account is looking thin. ']),
    ((573, 575), ["I've been feeling a little down lately. ", 'I could really use some cheering up. ',
                  'Nothing seems fun anymore. ']),
    ((858, 861), ['We all miss {name} so much. ', 'It is hard to believe {name} is gone. ',
                  'The house is quieter without {name}. ', 'We think of {name} every day. ']),
    ((862, 864), ['{name} is the cutest baby ever! ', 'Little {name} keeps us up at night, but we love it. ',
                  'Our new baby {name} is growing fast. ']),
    ((867, 869), ['Guess what? I got a promotion! ', 'Work is going great, I was just promoted! ',
                  'All that hard work paid off, I moved up at work! ']),
    ((870, 872), ['{name} got a promotion, {he/she} is so proud! ', 'We are so happy for {name}, {he/she} moved up at work! ',
                  '{name} was promoted, and {he/she} deserves it! ']),
    ((873, 875), ['The wedding was beautiful! ', 'We are still dancing from the wedding! ',
                  'What a lovely wedding that was! ']),
    ((876, 878), ['The house looks amazing since the renovation! ', 'We love the new room! ',
                  'The renovation made such a difference! ']),
    ((879, 881), ["I'm feeling a bit under the weather. ", 'I think I caught something. ',
                  "I haven't been feeling well lately. "]),
    ((882, 886), ['Write back soon!', 'Talk to you later!', 'Hope to hear from you soon!', 'Take care!', 'Until next time!']),
    ((887, 887), ['Love']),
    ((888, 900), ['The garden is looking nice this week. ', 'I saw a beautiful butterfly today. ',
                  'The weather has been lovely. ', 'I read a good book yesterday. ', 'We had a great dinner last night. ',
                  'The neighbors waved at me today. ', 'I found a shiny rock in the yard. ', 'The birds were singing all morning. ',
                  'I tried a new recipe. ', 'We played games all evening. ', 'I took a long walk. ',
                  'The stars were bright last night. ', 'I learned something new today. ']),
    ((901, 904), ['School is keeping me busy. ', 'My classes are going well. ', 'I have so much homework! ',
                  'I made new friends at school. ']),
    ((905, 909), ['I found a nice little place to live. ', 'Work keeps me busy these days. ', 'I got a new pet! ',
                  'I started a garden of my own. ', 'I have been traveling a lot. ']),
    ((910, 914), ['It has been a while since I left home. ', 'I think about all of you often. ',
                  'I miss the old house. ', 'Life out here is quite different. ', 'I hope everyone at home is well. ']),
    ((915, 919), ['Hi there!', 'Hello!', 'Greetings!', 'Hey!', 'Hi!']),
    ((920, 924), ['Love', 'Best wishes', 'Hugs', 'Cheers', 'Yours truly']),
    ((925, 927), ['Thank you so much for adopting me! ', 'I love my new home, thank you! ',
                  'I am so happy you chose me! ']),
    # Quotations of the life-event pictures.
    ((1911, 1923), ['"Love is patient, love is kind."', '"Two hearts, one home."', '"Happily ever after starts today."',
                    '"A wedding is a promise."', '"Together is a wonderful place to be."']),
    ((1925, 1935), ['"A new baby is a new beginning."', '"Tiny hands, big love."', '"Welcome to the world, little one."',
                    '"Every baby is a blessing."']),
    ((1937, 1951), ['"Hard work pays off."', '"Onward and upward!"', '"Success is a journey."',
                    '"The sky is the limit."', '"Dream big, work hard."']),
    ((1953, 1964), ['"Off to learn about the world."', '"Knowledge is power."', '"A new chapter begins."',
                    '"The future is bright."']),
    ((1966, 1978), ['"Gone, but never forgotten."', '"Forever in our hearts."', '"A life well lived."',
                    '"Those we love never truly leave us."', '"Rest in peace."']),
    # Tutorial tips without a text of their own.
    ((2298, 2351), ['Keep an eye on your family. They will let you know what they need.\n']),
]

# Random hints on the house screen and while loading.
HINTS = [
    'Tap a villager to see how they are feeling.',
    'Drag a villager to a piece of furniture to use it.',
    'Hungry villagers can be dragged to the fridge.',
    'Tired villagers should be put to bed.',
    'A clean house makes a happy family.',
    'Buy groceries in the Store to keep the fridge full.',
    'Villagers earn coins by working at their careers.',
    'Promotions mean a higher salary.',
    'Married couples may start a family.',
    'Children grow up faster than you think!',
    'Each generation unlocks new items in the Store.',
    'Renovate rooms to make them useful again.',
    'Decorate mode lets you move your furniture around.',
    'Sick villagers need medicine from the Store.',
    'Pets keep your family company.',
    'Collect insects, leaves and fossils around the house.',
    'Complete a collection to earn a reward.',
    'Check your goals to earn bonus coins.',
    'The bank pays interest on your savings every day.',
    'Villagers like some things and dislike others.',
    'A villager who likes music will enjoy the piano.',
    'Keep the trash emptied or the kitchen will smell!',
    'Broken furniture can be fixed with repair kits.',
    'Weeds in the garden make the house look messy.',
    'Pick up socks and wrappers to keep things tidy.',
    'Happy villagers work harder.',
    'Some items are only in the Flea Market for a while.',
    'Furniture on sale changes every day.',
    'Villagers love to play outside on sunny days.',
    'At night, most villagers want to sleep.',
    'Adopt a new villager when your family needs help.',
    'A maid keeps the house clean for you.',
    'A gardener keeps the weeds away.',
    'Upgrades in the career rooms help villagers work better.',
    'Read your e-mail at the computer for news and events.',
    'Island events can bring surprises, good and bad.',
    'Energy drinks perk up a tired villager.',
    'Candy makes children happy, but not for long.',
    'Villagers need a shower now and then.',
    'A bored villager may find something to do by himself.',
    'Expand the house to make room for a bigger family.',
    'The family tree shows every generation.',
    'Start a new generation when the children are grown.',
    'Older villagers slow down, so let them rest.',
    'Keep an eye on the food stock in the kitchen.',
    'A villager with friends is a happy villager.',
    'Dancing is good exercise!',
    'Some villagers love to read in a quiet spot.',
    'The weather changes what your family likes to do.',
    'Rain is a good time to stay inside.',
    'Birds and butterflies visit the garden.',
    'Visit the Store often to find new things.',
    'Villagers can learn new likes at higher learning classes.',
    'A villager who dislikes something can unlearn it.',
    'Career changes let a villager try something new.',
    'Every piece of furniture has a best use.',
    'Place beds in the bedrooms for a good night of sleep.',
    'Toys keep children busy and happy.',
    'Keep playing to discover everything in the house!',
    'Your family is waiting for you. Have fun!',
]
HINT_IDS = (2823, 2882)


def words_of_key(key):
    name = re.sub(r'^e(String_?|Say|Event|Random|TTip|Intro|Tip|Collections)?', '', key)
    words = re.sub(r'([a-z0-9])([A-Z])', r'\1 \2', name.replace('_', ' ')).strip()
    return words[:1].upper() + words[1:].lower() if words else key


def item_name(name):
    for real, invented in INVENTED_NAMES.items():
        name = name.replace(real, invented)
    return words_of_name(name)


def our_text(i, key):
    for pattern, text in KEY_TEXTS:
        if pattern.match(key):
            return text
    m = re.fullmatch(r'eString_(\w+?)(Short|Long)Desc', key)
    if m:
        name = item_name(m[1])
        return name if m[2] == 'Short' else name + ' for your family.'
    if i in ID_TEXTS:
        return ID_TEXTS[i]
    if HINT_IDS[0] <= i <= HINT_IDS[1]:
        return HINTS[(i - HINT_IDS[0]) % len(HINTS)]
    for (first, last), texts in GROUPS:
        if first <= i <= last:
            return texts[(i - first) % len(texts)]
    return words_of_key(key)
