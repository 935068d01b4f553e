"""Keys for the rows whose key the documents do not give.

A short text names its own key: eString_ and the words of the text (at most
six, placeholders and punctuation dropped, a word in capitals written as a
word), so "Not enough coins" is eString_NotEnoughCoins. Longer texts take a
key from HAND_KEYS, or else eString_Text<id>; in the id range of a family
of keys (the stand-alone tips, say) the family's prefix and the id. A key
that is already taken gets "_<id>".
"""
import re

MAX_WORDS = 6
SMALL_WORDS = {'a', 'an', 'and', 'at', 'in', 'is', 'of', 'on', 'or', 'the', 'to'}

# Keys for texts too long (or too bare) to name themselves.
HAND_KEYS = {
    12: 'eString_TooManyPets',
    18: 'eString_FireHelperQuestion',
    19: 'eString_NoGameEventsAvailable',
    41: 'eString_FamilyLost',
    73: 'eString_LetterHeader',
    91: 'eString_DiagnosisNoInfection',
    92: 'eString_DiagnosisInfection',
    93: 'eString_DiagnosisSeriousInfection',
    150: 'eString_GroceriesGoInTheKitchen',
    151: 'eString_OutfitIsForAMale',
    153: 'eString_OutfitIsForAFemale',
    660: 'eString_ProgressOfTarget',
    1896: 'eString_ThrowThisItemOut',
    1910: 'eString_AnnouncingTheMarriage',
    1965: 'eString_HasPassedAway',
    1993: 'eString_DragToTheComputer',
    2008: 'eString_ShowerIsTaken',
    2015: 'eString_TooSoonForABaby',
    2020: 'eString_BothTheSameGender',
    2078: 'eString_SeesSomeone',
    2079: 'eString_SeesSomeoneAndTheBaby',
    2273: 'eString_AntsHateTheSpice',
    2279: 'eString_RoomFullOfBugs',
    2280: 'eString_RoomIsContaminated',
    2281: 'eString_JustAFoundationHere',
    2282: 'eString_RoomFilthyAndBroken',
    2333: 'eTTipStandAlonePairingRefused',
    2334: 'eTTipStandAloneBabyOnTheWay',
    2336: 'eTTipStandAloneTutorialDone',
    2337: 'eTTipStandAloneConfused',
    2350: 'eTipRoomNeedsRenovation',
    2351: 'eTipBlockedPath',
    2807: 'eString_ChoiceNewTV',
    2808: 'eString_ChoiceNewSofa',
    2812: 'eString_ArborDayPoll',
    2818: 'eString_FitnessOrDancePoll',
    2819: 'eString_ChoiceFitnessDay',
    2820: 'eString_ChoiceDayOfDancing',
}


def key_from_text(text):
    if text is None:
        return None
    bare = re.sub(r'\{[^}]*\}|%[a-z%]', ' ', text).replace("'", '')
    words = re.findall(r'[A-Za-z0-9]+', bare)
    if not 1 <= len(words) <= MAX_WORDS or all(w.lower() in SMALL_WORDS for w in words):
        return None
    return 'eString_' + ''.join(w[0].upper() + (w[1:].lower() if w.isupper() and len(w) > 2 else w[1:])
                                for w in words)


def key_for(i, text, our_key, taken, families):
    """The key of a row the documents give no key for; families are
    (prefix, first id, last id)."""
    family = next((prefix + str(i) for prefix, first, last in families if first <= i <= last), None)
    key = our_key or HAND_KEYS.get(i) or family or key_from_text(text) or 'eString_Text%d' % i
    if key in taken:
        key += '_%d' % i
    taken.add(key)
    return key
