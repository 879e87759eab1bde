#!/usr/bin/env python3
"""Writes the bundled sample catalogue of Tallowmere.

Outputs, next to this script:
  cards.tsv       the catalogue text (Windows-1252, CR LF, header + one card per line, 40 TAB fields)
  Collection.txt  "ID<TAB>quantity" lines
  CardImages.txt  "ID<TAB>relative picture path" lines
  pictures/...    small JPEG card pictures drawn with ImageMagick's `convert` (--pictures)

Card names may be the game's own; every game text, erratum and type line here is written for this
sample. IDs, numbers, costs and statistics are illustrative.

The cards are written in UTF-8 below and encoded once, strictly, to Windows-1252 when the file is
written, so a character outside that code page stops the script instead of corrupting the file.

Usage: python3 make_sample.py [--pictures]
"""

import os
import re
import subprocess
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))

# --------------------------------------------------------------------------------------------
# Vocabulary (catalogue codes), used to validate every card before it is written.

SIDES = ["", "SPECIAL", "FP", "S"]
TYPES = (["", "ALLY", "ARTIFACT", "COMPANION", "CONDITION", "EVENT", "FOLLOWER", "MINION",
          "ONERING", "POSSESSION", "RINGBEARER"]
         + ["SITE%d" % n for n in range(1, 10)]
         + ["SITET%d" % n for n in range(1, 10)]
         + ["SITER%d" % n for n in range(1, 10)]
         + ["SITE"])
SUBTYPES = ["NONE", "ARMOR", "BALROG", "BOX", "BRACERS", "BROOCH", "CLOAK", "CREATURE", "DWARF",
            "ELF", "ENT", "GAUNTLETS", "HALFTROLL", "HANDWEAPON", "HELM", "HOBBIT", "MAIA", "MAN",
            "MOUNT", "NAZGUL", "ORC", "PALANTIR", "PHIAL", "PIPE", "RANGEDWEAPON", "RING",
            "SHIELD", "SPIDER", "STAFF", "TREE", "TROLL", "URUKHAI", "WIZARD", "WRAITH"]
CULTURES = ["Unknown", "OneRing", "Dwarven", "Elven", "Gandalf", "Gondor", "Isengard", "Moria",
            "Ringwraith", "Sauron", "Shire", "Sites", "Dunland", "Raider", "Rohan", "Gollum",
            "Men", "Orc", "Uruk"]
RARITIES = ["", "C", "U", "R", "R+", "RF", "RG", "P", "S", "D", "TF"]
SIGNETS = (["", "Ara", "Fro", "Gan", "Thé"] + [str(n) for n in range(1, 10)]
           + ["R%d" % n for n in range(1, 11)] + ["C%d" % n for n in range(1, 11)])
KEYWORDS = ["Aid", "Ambush", "Archer", "Battleground", "Besieger", "Corsair", "Damage +1",
            "Damage +2", "Defender +1", "Dwelling", "Easterling", "Enduring", "Engine",
            "Fellowship", "Fierce", "Forest", "Fortification", "Hunter 1", "Hunter 2", "Hunter 3",
            "Hunter 4", "Hunter 6", "Knight", "Lurker", "Machine", "Marsh", "Mountain", "Muster",
            "Pipeweed", "Plains", "Ranger", "Ring-bearer", "Ring-bound", "River", "Sanctuary",
            "Search", "Southron", "Spell", "Stealth", "Tale", "Tentacle", "Toil", "Tracker",
            "Twilight", "Underground", "Unhasty", "Valiant", "Villager", "Warg-rider", "Weather"]
PHASES = ["FEL", "MAN", "ARC", "ASS", "SKI", "REG", "RES", "SHA", "_TUR", "_FEL", "_MAN", "_ARC",
          "_ASS", "_SKI", "_REG", "_MOV", "_RES", "_SHA"]
ABILITIES = [
    "CostReduction", "CostIncrease", "CostBurdenAdd", "CostBurdenRem", "CostThreatAdd",
    "CostThreatRem", "CostTokenRem", "CostDFH", "CostDFG", "CostExert", "TwiAdd", "TwiRem",
    "BurdenAdd", "BurdenRem", "PreventBurdenAdd", "PreventBurdenRem", "Corrupt", "ThreatAdd",
    "ThreatRem", "TokenAdd", "TokenRem", "TokenReinforce", "TokenSupport", "ForceAdd", "ForceRem",
    "OverPrevent", "VitalityAdd", "VitalityRem", "SignetAdd", "SignetRem", "ResistanceAdd",
    "ResistanceRem", "SiteNumberAdd", "SiteNumberRem", "AmbushAdd", "AmbushRem", "AmbushHas",
    "ArchAdd", "ArchRem", "ArchHas", "ArchTotalAdd", "ArchTotalRem", "ArchPrevent", "DamAdd",
    "DamRem", "DamHas", "DefAdd", "DefRem", "DefHas", "EnduringAdd", "EnduringRem",
    "EnduringHas", "FierceAdd", "FierceRem", "FierceHas", "HunterAdd", "HunterRem", "HunterHas",
    "KnightAdd", "LurkerAdd", "LurkerRem", "LurkerHas", "MusterAdd", "MusterRem", "MusterHas",
    "RoamingAdd", "RoamingRem", "SAPrevent", "SACancel", "MoveAdd", "MoveRem", "MoveForce",
    "SitePlayNext", "SiteReplace", "SitePreventReplace", "SCAdd", "SCRem", "SCPrevent",
    "SiteGainKeyword", "SiteLooseGametext", "SHInitiative", "CreateMinion", "RemoveFromDeadPile",
    "AssignRingBearer", "AssignAlly", "AssignCompanion", "AssignPrevent", "AssignReplace",
    "AssignCancel", "HealAlly", "HealCompanion", "HealMinion", "HealPrevent", "WoundPrevent",
    "WoundDirect", "WoundIndirect", "ExertPrevent", "ExertDirect", "ExertIndirect", "KillMinion",
    "KillCompanion", "KillAlly", "KillPrevent", "DiscMinion", "DiscCompanion", "DiscAlly",
    "DiscArtifact", "DiscFollower", "DiscPrevent", "PreventFollower", "AllyParticipation",
    "LookDeckTop", "RevealDeckTop", "RevealHand", "PossDisc", "PossToHand", "PossTransfer",
    "CondDisc", "CondToHand", "CondTransfer", "Hand2Stack", "Disc2Stack", "Deck2Stack",
    "Play2Stack", "Stack2Hand", "Stack2Disc", "Stack2Deck", "Stack2Play", "Hand2Disc",
    "Hand2Deck", "Hand2DeckTop", "Hand2DeckBottom", "Disc2Hand", "Disc2Play", "Disc2Deck",
    "Disc2DeckTop", "Disc2DeckBottom", "Deck2Disc", "Deck2Hand", "DeckTop2Hand",
    "DeckBottom2Hand", "Deck2Play", "Deck2Deck", "Play2Disc", "Play2Hand", "Play2Deck",
    "Play2DeckTop", "Play2DeckBottom", "Dead2Play", "RemFromGame", "RevealDeck"]
ABILITY_CATEGORY = {}  # ability -> category number
for _cat, _members in enumerate([
        range(1, 11), range(11, 24), range(24, 35), range(35, 70), range(70, 81),
        [81, 82, 111], range(84, 90), range(90, 94), range(94, 97), range(97, 100),
        [83, 100, 101, 102, 103], [104, 105, 106, 107, 109], [112, 113, 114, 151],
        range(115, 118), range(118, 121), [108, 110], range(121, 151)]):
    for _v in _members:
        ABILITY_CATEGORY[ABILITIES[_v - 1]] = _cat
MARKUP_TAGS = (["BR", "BOLD", "NORM", "COMMA", "QUOTE", "HEAD", "ITALIC", "X"]
               + [str(n) for n in range(1, 13)]
               + ["DUN", "DWA", "ELV", "GAN", "GOL", "GON", "ISE", "MOR", "RAI", "RIN", "ROH",
                  "SAU", "SHI", "MEN", "ORC", "URUK"])

# Set number -> block number (0 out of blocks, 1..5 the blocks, 50.. special collections).
SET_BLOCK = {0: 0, 1: 1, 2: 1, 3: 1, 4: 2, 5: 2, 6: 2, 7: 3, 8: 3, 9: 50, 10: 3, 11: 4, 12: 4,
             13: 4, 14: 51, 15: 5, 16: 52, 17: 5, 18: 5, 19: 53}

# Display names for the generated type lines.
CULT_NAME = {
    "OneRing": ("One Ring", "Anneau Unique"), "Dwarven": ("Dwarven", "Nain"),
    "Elven": ("Elven", "Elfique"), "Gandalf": ("Gandalf", "Gandalf"),
    "Gondor": ("Gondor", "Gondor"), "Isengard": ("Isengard", "Isengard"),
    "Moria": ("Moria", "Moria"), "Ringwraith": ("Wraith", "Spectres"),
    "Sauron": ("Sauron", "Sauron"), "Shire": ("Shire", "Comté"), "Sites": ("Sites", "Sites"),
    "Dunland": ("Dunland", "Dun"), "Raider": ("Raider", "Pillards"), "Rohan": ("Rohan", "Rohan"),
    "Gollum": ("Gollum", "Gollum"), "Men": ("Men", "Hommes"), "Orc": ("Orc", "Orc"),
    "Uruk": ("Uruk-hai", "Uruk-haï")}
TYPE_NAME = {
    "ALLY": ("Ally", "Allié"), "ARTIFACT": ("Artifact", "Artefact"),
    "COMPANION": ("Companion", "Compagnon"), "CONDITION": ("Condition", "Situation"),
    "EVENT": ("Event", "Evénement"), "FOLLOWER": ("Follower", "Suivant"),
    "MINION": ("Minion", "Séide"), "POSSESSION": ("Possession", "Possession"),
    "RINGBEARER": ("Companion", "Compagnon")}
SUBTYPE_NAME = {
    "ARMOR": ("Armor", "Armure"), "BALROG": ("Balrog", "Balrog"), "BOX": ("Box", "Boîte"),
    "BRACERS": ("Bracers", "Brassards"), "BROOCH": ("Brooch", "Broche"),
    "CLOAK": ("Cloak", "Cape"), "CREATURE": ("Creature", "Créature"),
    "DWARF": ("Dwarf", "Nain"), "ELF": ("Elf", "Elfe"), "ENT": ("Ent", "Ent"),
    "GAUNTLETS": ("Gauntlets", "Gantelets"), "HALFTROLL": ("Half-Troll", "Semi-Troll"),
    "HANDWEAPON": ("Hand weapon", "Arme de mêlée"), "HELM": ("Helm", "Heaume"),
    "HOBBIT": ("Hobbit", "Hobbit"), "MAIA": ("Maia", "Maia"), "MAN": ("Man", "Homme"),
    "MOUNT": ("Mount", "Monture"), "NAZGUL": ("Nazgûl", "Nazgûl"), "ORC": ("Orc", "Orque"),
    "PALANTIR": ("Palantír", "Palantír"), "PHIAL": ("Phial", "Fiole"), "PIPE": ("Pipe", "Pipe"),
    "RANGEDWEAPON": ("Ranged weapon", "Arme de portée"), "RING": ("Ring", "Anneau"),
    "SHIELD": ("Shield", "Bouclier"), "SPIDER": ("Spider", "Araignée"),
    "STAFF": ("Staff", "Bâton"), "TREE": ("Tree", "Arbre"), "TROLL": ("Troll", "Troll"),
    "URUKHAI": ("Uruk-hai", "Ourouk-Haï"), "WIZARD": ("Wizard", "Magicien"),
    "WRAITH": ("Wraith", "Spectre")}
PATH_NAME = {"SITE": ("Fellowship", "Communauté"), "SITET": ("Towers", "Tours"),
             "SITER": ("King", "Roi")}

# Tournament flag letters -> field index (10..16).
FLAG_FIELD = {"E": 10,  # ExpandedXList
              "e": 11,  # ExpandedRList
              "S": 12,  # StandardXList
              "B": 13,  # StandardXListBlackRider
              "H": 14,  # StandardXListHunters
              "O": 15,  # OpenBlockRList
              "N": 16}  # NotLegal

FIELD_NAMES = ["ID", "Block", "Serie", "Rarity", "Number", "Unicity", "TitleVO", "SubtitleVO",
               "TitleVF", "SubtitleVF", "ExpandedXList", "ExpandedRList", "StandardXList",
               "StandardXListBlackRider", "StandardXListHunters", "OpenBlockRList", "NotLegal",
               "Side", "CardType", "SubTypes", "TitleGroup", "Culture", "TypeLineVO",
               "TypeLineVF", "Cost", "Strength", "Vitality", "Signet", "StrengthBonus",
               "VitalityBonus", "ResistanceBonus", "Keywords", "Phases", "GameTextVO",
               "ErratumVO", "GameTextVF", "ErratumVF", "Abilities", "ApprenticeName",
               "StoreCardID"]
assert len(FIELD_NAMES) == 40

# --------------------------------------------------------------------------------------------
# The cards.

CARDS = []  # list of dicts, in file order


def card(cid, title, sub, title_vf, sub_vf, *, side, typ, cult, uniq=False, rar=None, st="",
         cost="", strength="", vit="", sig="", strb="", vitb="", resb="", kw="", ph="", vo="",
         vf="", evo="", evf="", ab="", flags="", tlvo=None, tlvf=None, apprentice=None,
         check=True):
    """Adds one card. Lists (st, ph, ab) are written space-separated here and joined with
    backslashes in the file; keywords (kw) use the file's own "/" separator. The rarity defaults
    to the letters of the ID."""
    m = re.fullmatch(r"(\d+)([A-Z+]+)(\d+)([A-Z]?)", cid)
    assert m, cid
    serie, letters, number = int(m.group(1)), m.group(2), int(m.group(3))
    CARDS.append(dict(
        id=cid, block=SET_BLOCK[serie], serie=serie, rar=letters if rar is None else rar,
        number=number, uniq=uniq, title=title, sub=sub, title_vf=title_vf, sub_vf=sub_vf,
        flags=flags, side=side, typ=typ, st=st, cult=cult, tlvo=tlvo, tlvf=tlvf, cost=cost,
        strength=strength, vit=vit, sig=sig, strb=strb, vitb=vitb, resb=resb, kw=kw, ph=ph,
        vo=vo, evo=evo, vf=vf, evf=evf, ab=ab, apprentice=apprentice, check=check))


# Shorthands for the common shapes.
def fp(cid, title, sub, title_vf, sub_vf, typ, cult, **kw):
    card(cid, title, sub, title_vf, sub_vf, side="FP", typ=typ, cult=cult, **kw)


def sh(cid, title, sub, title_vf, sub_vf, typ, cult, **kw):
    card(cid, title, sub, title_vf, sub_vf, side="S", typ=typ, cult=cult, **kw)


def site(cid, typ, cost, title, title_vf, kw="", vo="", vf="", ab="", ph="", **more):
    # A numbered site shows its number in the signet corner, as the printed cards do.
    number = re.fullmatch(r"SITE[TR]?(\d)", typ)
    more.setdefault("sig", number.group(1) if number else "")
    card(cid, title, "", title_vf, "", side="", typ=typ, cult="Sites", cost=str(cost), kw=kw,
         vo=vo, vf=vf, ab=ab, ph=ph, **more)


# ---- The One Ring -------------------------------------------------------------------------

card("1R1", "The One Ring", "The Ruling Ring", "L'Anneau Unique", "L'Anneau Souverain",
     side="SPECIAL", typ="ONERING", cult="OneRing", uniq=True, st="RING", cost="-", strb="+1",
     ph="RES _SKI",
     vo="Bearer is strength +1.[BR]Response:[BOLD] When a minion is assigned to bearer, add a "
        "burden to make that minion strength -2 until the regroup phase.",
     vf="Le porteur gagne +1 en force.[BR]Réponse :[BOLD] Quand un séide est affecté au "
        "porteur, ajoutez un fardeau pour lui infliger -2 en force jusqu'à la phase de "
        "ralliement.",
     ab="ForceAdd ForceRem BurdenAdd")
card("1R2", "The One Ring", "Isildur's Bane", "L'Anneau Unique", "Le Fléau d'Isildur",
     side="SPECIAL", typ="ONERING", cult="OneRing", uniq=True, st="RING", cost="-", strb="+1",
     ph="MAN",
     vo="Maneuver:[BOLD] Add [2] burdens: bearer cannot be assigned to a skirmish until the "
        "regroup phase[ITALIC].",
     vf="Manœuvre :[BOLD] Ajoutez [2] fardeaux : le porteur ne peut pas être affecté à un "
        "combat jusqu'à la phase de ralliement[ITALIC].",
     ab="CostBurdenAdd AssignPrevent")
card("1R2T", "The One Ring", "Isildur's Bane", "L'Anneau Unique", "Le Fléau d'Isildur",
     side="SPECIAL", typ="ONERING", cult="OneRing", uniq=True, st="RING", cost="-", strb="+1",
     ph="MAN", rar="R",
     vo="[Tengwar] Maneuver:[BOLD] Add [2] burdens: bearer cannot be assigned to a skirmish "
        "until the regroup phase[ITALIC].",
     vf="[Tengwar] Manœuvre :[BOLD] Ajoutez [2] fardeaux : le porteur ne peut pas être "
        "affecté à un combat jusqu'à la phase de ralliement[ITALIC].",
     evo="Information[head][br]Tengwar printing of 1R2[COMMA] the game text is unchanged.",
     evf="Information[head][br]Impression en tengwar de 1R2[COMMA] le descriptif est identique.",
     ab="CostBurdenAdd AssignPrevent")
card("4R1", "The One Ring", "The Great Ring", "L'Anneau Unique", "Le Grand Anneau",
     side="SPECIAL", typ="ONERING", cult="OneRing", uniq=True, st="RING", strb="+2",
     ph="SKI",
     vo="Bearer is strength +2.[BR]Skirmish:[BOLD] Add a burden to make bearer strength +3.",
     vf="Le porteur gagne +2 en force.[BR]Combat :[BOLD] Ajoutez un fardeau pour donner +3 en "
        "force au porteur.",
     ab="ForceAdd CostBurdenAdd")
card("7R1", "The One Ring", "Such a Weight to Carry", "L'Anneau Unique", "Un Si Lourd Fardeau",
     side="SPECIAL", typ="ONERING", cult="OneRing", uniq=True, st="RING", strb="+1", vitb="+1",
     ph="RES",
     vo="Response:[BOLD] When bearer is about to die, add [4] burdens instead[COMMA] he survives.",
     vf="Réponse :[BOLD] Quand le porteur va mourir, ajoutez [4] fardeaux à la place[COMMA] il "
        "survit.",
     ab="BurdenAdd KillPrevent")
card("11R1", "The One Ring", "The Ring of Doom", "L'Anneau Unique", "L'Anneau du Destin",
     side="SPECIAL", typ="ONERING", cult="OneRing", uniq=True, st="RING", vitb="+1", resb="+1",
     ph="_TUR",
     vo="Bearer is resistance +1.[BR]At the start of each turn, you may add a burden to draw a "
        "card.",
     vf="Le porteur gagne +1 en résistance.[BR]Au début de chaque tour, vous pouvez ajouter un "
        "fardeau pour piocher une carte.",
     ab="ResistanceAdd BurdenAdd DeckTop2Hand")

# ---- Ring-bearers: one for each resistance R1..R10 ------------------------------------------

card("1R290", "Frodo", "Son of Drogo", "Frodon", "Fils de Drogo", side="FP", typ="RINGBEARER",
     cult="Shire", uniq=True, st="HOBBIT", cost="0", strength="3", vit="4", sig="R10",
     kw="Ring-bearer", ph="FEL",
     vo="Ring-bearer[BOLD] (resistance [10])[BR]Fellowship:[BOLD] Exert another Hobbit to "
        "remove a burden.",
     vf="Porteur de l'Anneau[BOLD] (résistance [10])[BR]Compagnie :[BOLD] Affaiblissez un autre "
        "Hobbit pour retirer un fardeau.",
     ab="BurdenRem CostExert")
card("2R102", "Frodo", "Reluctant Adventurer", "Frodon", "Aventurier Malgré Lui", side="FP",
     typ="RINGBEARER", cult="Shire", uniq=True, st="HOBBIT", cost="0", strength="3", vit="4",
     sig="R9", kw="Ring-bearer", ph="_MOV",
     vo="Ring-bearer[BOLD] (resistance [9])[BR]Each time the fellowship moves to a site with a "
        "Shadow number of [3] or more, heal Frodo.",
     vf="Porteur de l'Anneau[BOLD] (résistance [9])[BR]Chaque fois que la communauté se déplace "
        "vers un site de valeur d'Ombre [3] ou plus, soignez Frodon.",
     ab="HealCompanion")
card("4R301", "Frodo", "Courteous Halfling", "Frodon", "Semi-homme Courtois", side="FP",
     typ="RINGBEARER", cult="Shire", uniq=True, st="HOBBIT", cost="0", strength="3", vit="4",
     sig="R8", kw="Ring-bearer", ph="REG",
     vo="Ring-bearer[BOLD][BR]Regroup:[BOLD] Discard [2] cards from hand to heal Frodo.",
     vf="Porteur de l'Anneau[BOLD][BR]Ralliement :[BOLD] Défaussez [2] cartes de votre main "
        "pour soigner Frodon.",
     ab="HealCompanion CostDFH")
card("7R315", "Frodo", "Weary from the Journey", "Frodon", "Las du Voyage", side="FP",
     typ="RINGBEARER", cult="Shire", uniq=True, st="HOBBIT", cost="0", strength="3", vit="4",
     sig="R7", kw="Ring-bearer", ph="SKI",
     vo="Ring-bearer[BOLD][BR]Skirmish:[BOLD] Add a burden to make Frodo strength +[2].",
     vf="Porteur de l'Anneau[BOLD][BR]Combat :[BOLD] Ajoutez un fardeau pour donner +[2] en "
        "force à Frodon.",
     ab="ForceAdd CostBurdenAdd")
card("8R112", "Sam", "Samwise the Brave", "Sam", "Samsagace le Brave", side="FP",
     typ="RINGBEARER", cult="Shire", uniq=True, st="HOBBIT", cost="2", strength="3", vit="4",
     sig="R6", kw="Ring-bearer", ph="ASS",
     vo="Ring-bearer[BOLD][BR]Assignment:[BOLD] Exert Sam to prevent a minion from being "
        "assigned to a Hobbit.",
     vf="Porteur de l'Anneau[BOLD][BR]Affectation :[BOLD] Affaiblissez Sam pour empêcher "
        "l'affectation d'un séide à un Hobbit.",
     ab="AssignPrevent CostExert")
card("11R164", "Frodo", "Resolute Hobbit", "Frodon", "Hobbit Résolu", side="FP",
     typ="RINGBEARER", cult="Shire", uniq=True, st="HOBBIT", cost="0", strength="3", vit="4",
     sig="R5", kw="Ring-bearer/Ring-bound", ph="RES",
     vo="Ring-bearer[BOLD]. Ring-bound[BOLD].[BR]Response:[BOLD] When a burden would be added, "
        "exert [2] Ring-bound companions to prevent it.",
     vf="Porteur de l'Anneau[BOLD]. Associé à l'Anneau[BOLD].[BR]Réponse :[BOLD] Quand un "
        "fardeau va être ajouté, affaiblissez [2] compagnons associés à l'Anneau pour l'empêcher.",
     ab="PreventBurdenAdd CostExert")
card("12R101", "Sam", "Loyal Friend", "Sam", "Ami Loyal", side="FP", typ="RINGBEARER",
     cult="Shire", uniq=True, st="HOBBIT", cost="2", strength="3", vit="4", sig="R4",
     kw="Ring-bearer/Ring-bound",
     vo="Ring-bearer[BOLD]. Ring-bound[BOLD].[BR]Sam is resistance +1 for each other Hobbit you "
        "can spot.",
     vf="Porteur de l'Anneau[BOLD]. Associé à l'Anneau[BOLD].[BR]Sam gagne +1 en résistance "
        "pour chaque autre Hobbit que vous pouvez repérer.",
     ab="ResistanceAdd")
card("15R147", "Frodo", "Hope of the Free Peoples", "Frodon", "Espoir des Peuples Libres",
     side="FP", typ="RINGBEARER", cult="Shire", uniq=True, st="HOBBIT", cost="0", strength="3",
     vit="4", sig="R3", kw="Ring-bearer", ph="_REG",
     vo="Ring-bearer[BOLD][BR]At the start of the regroup phase, remove a threat.",
     vf="Porteur de l'Anneau[BOLD][BR]Au début de la phase de ralliement, retirez une menace.",
     ab="ThreatRem")
card("0P1", "Frodo", "Keeper of the Ring", "Frodon", "Gardien de l'Anneau", side="FP",
     typ="RINGBEARER", cult="Shire", uniq=True, st="HOBBIT", cost="0", strength="3", vit="4",
     sig="R2", kw="Ring-bearer", flags="N",
     vo="Ring-bearer[BOLD][BR]Promotional card: Frodo cannot be overwhelmed unless his strength "
        "is tripled.",
     vf="Porteur de l'Anneau[BOLD][BR]Carte promotionnelle : Frodon ne peut être submergé que si "
        "sa force est triplée.",
     ab="OverPrevent")
card("19P5", "Bilbo", "Well-spoken Gentlehobbit", "Bilbon", "Gentlehobbit Bien Élevé",
     side="FP", typ="RINGBEARER", cult="Shire", uniq=True, st="HOBBIT", cost="0",
     strength="2", vit="3", sig="R1", kw="Ring-bearer", ph="FEL",
     vo="Ring-bearer[BOLD][BR]Fellowship:[BOLD] Discard a [SHI] card from hand to take a "
        "[SHI] tale into hand from your draw deck.",
     vf="Porteur de l'Anneau[BOLD][BR]Compagnie :[BOLD] Défaussez une carte [SHI] de votre main "
        "pour prendre un récit [SHI] dans votre pioche.",
     ab="Deck2Hand CostDFH")

# ---- Fellowship block, Free Peoples (sets 1-3) --------------------------------------------

fp("1R364", "Gandalf", "The Grey Wizard", "Gandalf", "Le Magicien Gris", "COMPANION", "Gandalf",
   uniq=True, st="MAIA WIZARD", cost="4", strength="7", vit="4", ph="FEL", flags="e",
   vo="Fellowship:[BOLD] Spot Gandalf to make the next [GAN] event cost [1] less.",
   vf="Compagnie :[BOLD] Repérez Gandalf pour que le prochain événement [GAN] coûte [1] de "
      "moins.",
   evo="Erratum[head][br]Read [QUOTE]Fellowship[QUOTE] as [QUOTE]Fellowship or regroup[QUOTE].",
   evf="Correction[head][br]Lire [QUOTE]Compagnie[QUOTE] comme [QUOTE]Compagnie ou "
       "ralliement[QUOTE].",
   ab="CostReduction")
fp("1R89", "Aragorn", "Ranger of the North", "Aragorn", "Rôdeur du Nord", "COMPANION", "Gondor",
   uniq=True, st="MAN", cost="4", strength="8", vit="4", kw="Ranger", ph="SKI",
   vo="Ranger[BOLD][BR]Skirmish:[BOLD] Exert Aragorn twice to make him strength +3.",
   vf="Rôdeur[BOLD][BR]Combat :[BOLD] Affaiblissez Aragorn deux fois pour lui donner +3 en "
      "force.",
   evo="Clarification[head][br]Both exertions are part of the cost[COMMA] Aragorn must be able "
       "to exert twice.",
   evf="Eclaircissement[head][br]Les deux affaiblissements font partie du coût[COMMA] Aragorn "
       "doit pouvoir être affaibli deux fois.",
   ab="ForceAdd CostExert")
fp("1R50", "Legolas", "Greenleaf", "Legolas", "Vertefeuille", "COMPANION", "Elven", uniq=True,
   st="ELF", cost="2", strength="6", vit="3", kw="Archer", ph="_ARC",
   vo="Archer[BOLD][BR]While Legolas is not exhausted, the fellowship archery total is +1.",
   vf="Archer[BOLD][BR]Tant que Legolas n'est pas épuisé, le total d'archerie de la communauté "
      "est augmenté de 1.",
   ab="ArchHas ArchTotalAdd")
fp("1R13", "Gimli", "Son of Glóin", "Gimli", "Fils de Glóin", "COMPANION", "Dwarven", uniq=True,
   st="DWARF", cost="2", strength="6", vit="3", kw="Damage +1", ph="FEL",
   vo="Damage +1[BOLD][BR]Fellowship:[BOLD] Discard a [DWA] card from hand to heal Gimli.",
   vf="Dégâts +1[BOLD][BR]Compagnie :[BOLD] Défaussez une carte [DWA] de votre main pour "
      "soigner Gimli.",
   ab="DamHas HealCompanion CostDFH")
fp("1U97", "Boromir", "Lord of Gondor", "Boromir", "Seigneur du Gondor", "COMPANION", "Gondor",
   uniq=True, st="MAN", cost="3", strength="7", vit="3", ph="ASS",
   vo="Assignment:[BOLD] Boromir may take on a second minion[COMMA] he is strength +1 while he "
      "does.",
   vf="Affectation :[BOLD] Boromir peut affronter un second séide[COMMA] il gagne alors +1 en "
      "force.",
   ab="AssignCompanion ForceAdd")
fp("1C303", "Merry", "Friend to Sam", "Merry", "Ami de Sam", "COMPANION", "Shire", uniq=True,
   st="HOBBIT", cost="1", strength="3", vit="4", ph="SKI",
   vo="Skirmish:[BOLD] Add [1] to make Merry strength +2.",
   vf="Combat :[BOLD] Ajoutez [1] pour donner +2 en force à Merry.",
   ab="TwiAdd ForceAdd")
fp("1C306", "Pippin", "Hobbit of Some Intelligence", "Pippin", "Hobbit Assez Intelligent",
   "COMPANION", "Shire", uniq=True, st="HOBBIT", cost="1", strength="3", vit="4",
   vo="While you can spot Merry[NORM], Pippin is strength +1.",
   vf="Tant que vous pouvez repérer Merry[NORM], Pippin gagne +1 en force.",
   ab="ForceAdd")
fp("1U311", "Sam", "Son of Hamfast", "Sam", "Fils d'Hamfast", "COMPANION", "Shire", uniq=True,
   st="HOBBIT", cost="2", strength="3", vit="4", ph="FEL",
   vo="Fellowship:[BOLD] Discard a [SHI] possession from hand to heal Sam.",
   vf="Compagnie :[BOLD] Défaussez une possession [SHI] de votre main pour soigner Sam.",
   ab="HealCompanion CostDFH")
fp("1C7", "Dwarf Guard", "", "Garde Nain", "", "COMPANION", "Dwarven", st="DWARF", cost="1",
   strength="4", vit="2",
   vo="While you can spot another Dwarf, this companion is strength +1.[BR][DWA] guards "
      "stand together[ITALIC].",
   vf="")  # no French text: the English one is shown
fp("1R40", "Elrond", "Lord of Rivendell", "Elrond", "Seigneur de Fondcombe", "ALLY", "Elven",
   uniq=True, st="ELF", cost="4", strength="8", vit="4", sig="3", ph="FEL REG",
   vo="Fellowship:[BOLD] Exert Elrond to heal an [ELV] companion.[BR]Regroup:[BOLD] Put an Elf "
      "from your discard pile beneath your draw deck.",
   vf="Compagnie :[BOLD] Affaiblissez Elrond pour soigner un compagnon [ELV].[BR]Ralliement "
      ":[BOLD] Placez un Elfe de votre défausse sous votre pioche.",
   ab="HealCompanion Disc2DeckBottom CostExert")
fp("1R45", "Galadriel", "Lady of Light", "Galadriel", "Dame de Lumière", "ALLY", "Elven",
   uniq=True, st="ELF", cost="3", strength="3", vit="3", sig="6", ph="FEL",
   vo="Fellowship:[BOLD] Exert Galadriel to play an Elf from your discard pile.",
   vf="Compagnie :[BOLD] Affaiblissez Galadriel pour jouer un Elfe de votre défausse.",
   ab="Disc2Play CostExert")
fp("1U108", "Farmer Maggot", "", "Le Père Maggotte", "", "ALLY", "Shire", uniq=True,
   st="HOBBIT", cost="1", strength="2", vit="2", sig="1", ph="FEL",
   vo="Fellowship:[BOLD] Exert Farmer Maggot to take a [SHI] possession from your draw deck "
      "into hand.",
   vf="Compagnie :[BOLD] Affaiblissez le Père Maggotte pour prendre en main une possession "
      "[SHI] de votre pioche.",
   ab="Deck2Hand CostExert")
fp("1U70", "Barliman Butterbur", "", "Prosper Poiredebeurré", "", "ALLY", "Gandalf", uniq=True,
   st="MAN", cost="0", strength="1", vit="2", sig="2", ph="REG",
   vo="Regroup:[BOLD] Exert Barliman to shuffle a [GAN] card from your discard pile into your "
      "draw deck.",
   vf="Ralliement :[BOLD] Affaiblissez Prosper pour mélanger une carte [GAN] de votre défausse "
      "dans votre pioche.",
   ab="Disc2Deck CostExert")
fp("1R313", "Sting", "", "Dard", "", "POSSESSION", "Shire", uniq=True, st="HANDWEAPON",
   cost="1", strb="+2", ph="SKI", flags="H",
   vo="Bearer must be Frodo.[BR]Skirmish:[BOLD] Exert Frodo to make a minion he is skirmishing "
      "lose fierce.",
   vf="Le porteur doit être Frodon.[BR]Combat :[BOLD] Affaiblissez Frodon pour qu'un séide qu'il "
      "affronte perde acharné.",
   ab="FierceRem CostExert")
fp("1C299", "Hobbit Sword", "", "Epée de Hobbit", "", "POSSESSION", "Shire", st="HANDWEAPON",
   cost="1", strb="+1",
   vo="Bearer must be a Hobbit.[BR]Small blades, sharp wits[ITALIC].",
   vf="Le porteur doit être un Hobbit.[BR]Petites lames, esprit vif[ITALIC].")
fp("1C9", "Dwarven Axe", "", "Hache Naine", "", "POSSESSION", "Dwarven", st="HANDWEAPON",
   cost="0", strb="+2", ph="_SKI",
   vo="Bearer must be a Dwarf.[BR]Each time bearer wins a skirmish, the Shadow player discards "
      "the top card of his draw deck.",
   vf="Le porteur doit être un Nain.[BR]Chaque fois que le porteur remporte un combat, le joueur "
      "de l'Ombre défausse la carte du dessus de sa pioche.",
   ab="Deck2Disc")
fp("1R41", "Bow of the Galadhrim", "", "Arc des Galadhrim", "", "POSSESSION", "Elven",
   uniq=True, st="RANGEDWEAPON", cost="1", strb="+1",
   vo="Bearer must be Legolas. He is an archer[ITALIC].",
   vf="Le porteur doit être Legolas. Il est archer[ITALIC].",
   ab="ArchAdd")
fp("1R101", "Mithril-coat", "", "Cotte de Mithril", "", "POSSESSION", "Shire", uniq=True,
   st="ARMOR", cost="0", vitb="+1", flags="O",
   vo="Bearer must be Frodo.[BR]Archery wounds cannot be placed on bearer[ITALIC].",
   vf="Le porteur doit être Frodon.[BR]Les blessures d'archerie ne peuvent pas lui être "
      "attribuées[ITALIC].",
   ab="WoundPrevent VitalityAdd")
fp("1C57", "Elven Cloak", "", "Cape Elfique", "", "POSSESSION", "Elven", st="CLOAK", cost="0",
   vo="Bearer must be an Elf.[BR]Minions skirmishing bearer cannot be fierce[ITALIC].",
   vf="Le porteur doit être un Elfe.[BR]Les séides qui l'affrontent ne peuvent pas être "
      "acharnés[ITALIC].",
   ab="FierceRem")
fp("1R75", "Gandalf's Staff", "", "Bâton de Gandalf", "", "POSSESSION", "Gandalf", uniq=True,
   st="STAFF", cost="1", strb="+1",
   vo="Bearer must be Gandalf.[BR]Spell events cost [1] less.",
   vf="Le porteur doit être Gandalf.[BR]Les événements Sort coûtent [1] de moins.",
   ab="CostReduction")
fp("1C94", "Athelas", "", "Athelas", "", "POSSESSION", "Gondor", cost="0", ph="REG",
   vo="Plays on Aragorn.[BR]Regroup:[BOLD] Discard this to remove a wound from each Man.",
   vf="Se joue sur Aragorn.[BR]Ralliement :[BOLD] Défaussez cette carte pour retirer une "
      "blessure à chaque Homme.",
   ab="HealCompanion")
fp("1U305", "Old Toby", "", "Vieux Tobie", "", "POSSESSION", "Shire", cost="0", kw="Pipeweed",
   ph="REG",
   vo="Pipeweed[BOLD][BR]Regroup:[BOLD] Discard this to add [1] and heal a Hobbit.",
   vf="Herbe à pipe[BOLD][BR]Ralliement :[BOLD] Défaussez cette carte pour ajouter [1] et "
      "soigner un Hobbit.",
   ab="TwiAdd HealCompanion")
fp("1R285", "Bilbo's Pipe", "", "La Pipe de Bilbon", "", "POSSESSION", "Shire", uniq=True,
   st="PIPE", cost="1", ph="FEL",
   vo="Fellowship:[BOLD] Discard a pipeweed possession to remove a burden.",
   vf="Compagnie :[BOLD] Défaussez une possession herbe à pipe pour retirer un fardeau.",
   ab="BurdenRem CostDFH")
fp("1U316", "A Talent for Not Being Seen", "", "Le Talent de Passer Inaperçu", "",
   "CONDITION", "Shire", cost="0", kw="Stealth",
   vo="Stealth[BOLD][BR]Plays to your support area. The first minion played each turn costs "
      "[1] more.",
   vf="Dissimulation[BOLD][BR]Se joue dans votre zone de soutien. Le premier séide joué à chaque "
      "tour coûte [1] de plus.",
   ab="CostIncrease")
fp("1C116", "Swordarm of the White Tower", "", "Le Bras Armé de la Tour Blanche", "", "EVENT",
   "Gondor", cost="0", ph="SKI",
   vo="Skirmish:[BOLD] Exert a [GON] Man to make him damage +1[COMMA] Boromir may exert twice "
      "for damage +2.",
   vf="Combat :[BOLD] Affaiblissez un Homme [GON] pour lui donner dégâts +1[COMMA] Boromir peut "
      "être affaibli deux fois pour dégâts +2.",
   ab="DamAdd CostExert")
fp("1U83", "Mysterious Wizard", "", "Magicien Mystérieux", "", "EVENT", "Gandalf", cost="2",
   kw="Spell", ph="SKI",
   vo="Spell[BOLD][BR]Skirmish:[BOLD] Exert Gandalf to make a minion he is skirmishing "
      "strength -2.",
   vf="Sort[BOLD][BR]Combat :[BOLD] Affaiblissez Gandalf pour infliger -2 en force à un séide "
      "qu'il affronte.",
   ab="ForceRem CostExert")
fp("1U84", "Wizard's Reckoning", "", "Jugement du Magicien", "", "EVENT", "Gandalf", cost="X",
   kw="Spell", ph="MAN",
   vo="Spell[BOLD][BR]Maneuver:[BOLD] Spot Gandalf to discard a Shadow condition with a "
      "twilight cost of [X] or less.",
   vf="Sort[BOLD][BR]Manœuvre :[BOLD] Repérez Gandalf pour défausser une situation de l'Ombre "
      "de coût crépusculaire [X] ou moins.",
   ab="CondDisc")
fp("1C48", "Far-seeing Eyes", "", "Regard Perçant", "", "EVENT", "Elven", cost="1", ph="ARC",
   vo="Archery:[BOLD] Exert an Elf to wound a minion.",
   vf="Archerie :[BOLD] Affaiblissez un Elfe pour blesser un séide.",
   ab="WoundDirect CostExert")
fp("1C21", "Axe Strike", "", "Coup de Hache", "", "EVENT", "Dwarven", cost="0", ph="SKI",
   vo="Skirmish:[BOLD] Make a Dwarf strength +2 and damage +1.",
   vf="Combat :[BOLD] Donnez +2 en force et dégâts +1 à un Nain.",
   ab="ForceAdd DamAdd")
fp("1U25", "Delving", "", "Fouille", "", "EVENT", "Dwarven", cost="1", kw="Search", ph="FEL",
   vo="Search[BOLD][BR]Fellowship:[BOLD] Look at the top [3] cards of your draw deck; take one "
      "into hand[COMMA] discard the rest.",
   vf="Recherche[BOLD][BR]Compagnie :[BOLD] Regardez les [3] cartes du dessus de votre pioche; "
      "prenez-en une[COMMA] défaussez les autres.",
   ab="LookDeckTop Deck2Hand Deck2Disc")
fp("1C32", "Hobbit Intuition", "", "Intuition de Hobbit", "", "EVENT", "Shire", cost="0",
   ph="RES",
   vo="Response:[BOLD] If a minion is about to be assigned to a Hobbit, cancel that "
      "assignment.",
   vf="Réponse :[BOLD] Si un séide va être affecté à un Hobbit, annulez cette affectation.",
   ab="AssignCancel")
fp("2U24", "Gimli's Helm", "", "Heaume de Gimli", "", "POSSESSION", "Dwarven", uniq=True,
   st="HELM", cost="0",
   vo="Bearer must be Gimli.[BR]Damage bonuses do not wound bearer[ITALIC].",
   vf="Le porteur doit être Gimli.[BR]Les bonus de dégâts ne le blessent pas[ITALIC].",
   ab="WoundPrevent DamRem")
fp("2R18", "Thrór's Map", "", "La Carte de Thrór", "", "ARTIFACT", "Dwarven",
   uniq=True, cost="0", ph="FEL",
   vo="Fellowship:[BOLD] Discard this to replace the fellowship's next site with one from your "
      "adventure deck.",
   vf="Compagnie :[BOLD] Défaussez cette carte pour remplacer le prochain site de la communauté "
      "par un site de votre jeu d'aventure.",
   ab="SiteReplace")
fp("2C14", "Song of Durin", "", "Chant de Durin", "", "EVENT", "Dwarven", cost="1", kw="Tale",
   ph="FEL",
   vo="Tale[BOLD][BR]Fellowship:[BOLD] Stack the top [2] cards of your draw deck on a [DWA] "
      "condition.",
   vf="Récit[BOLD][BR]Compagnie :[BOLD] Empilez les [2] cartes du dessus de votre pioche sur "
      "une situation [DWA].",
   ab="Deck2Stack")
fp("2U12", "Dwarven Hoard", "", "Trésor Nain", "", "CONDITION", "Dwarven", cost="1", ph="FEL",
   vo="Plays to your support area.[BR]Fellowship:[BOLD] Take a card stacked here into hand.",
   vf="Se joue dans votre zone de soutien.[BR]Compagnie :[BOLD] Prenez en main une carte "
      "empilée ici.",
   ab="Stack2Hand")
fp("3R24", "Phial of Galadriel", "", "La Fiole de Galadriel", "", "ARTIFACT", "Elven",
   uniq=True, st="PHIAL", cost="1", ph="MAN",
   vo="Bearer must be the Ring-bearer.[BR]Maneuver:[BOLD] Exert bearer to make each [RIN] "
      "minion strength -2 until the regroup phase.",
   vf="Le porteur doit être le Porteur de l'Anneau.[BR]Manœuvre :[BOLD] Affaiblissez le porteur "
      "pour infliger -2 en force à chaque séide [RIN] jusqu'à la phase de ralliement.",
   ab="ForceRem CostExert")
fp("3U22", "Box of Garden Earth", "", "Coffret de Terre du Jardin", "", "ARTIFACT", "Elven",
   uniq=True, st="BOX", cost="1", ph="REG",
   vo="Bearer must be Sam.[BR]Regroup:[BOLD] Discard this to heal every Hobbit.",
   vf="Le porteur doit être Sam.[BR]Ralliement :[BOLD] Défaussez cette carte pour soigner "
      "chaque Hobbit.",
   ab="HealCompanion")
fp("3C19", "Elven Brooch", "", "Broche Elfique", "", "POSSESSION", "Elven", st="BROOCH",
   cost="0", ph="_ASS",
   vo="Bearer must be a companion. While bearer is assigned, he cannot be exerted by Shadow "
      "cards.",
   vf="Le porteur doit être un compagnon. Tant qu'il est affecté, les cartes de l'Ombre ne "
      "peuvent pas l'affaiblir.",
   ab="ExertPrevent")
fp("3C17", "Lay of Lúthien", "", "Le Lai de Lúthien", "", "EVENT", "Elven", cost="0",
   kw="Tale", ph="FEL",
   vo="Tale[BOLD][BR]Fellowship:[BOLD] Heal an Elf ally twice.",
   vf="Récit[BOLD][BR]Compagnie :[BOLD] Soignez deux fois un allié Elfe.",
   ab="HealAlly")
fp("3R121", "Ring of Barahir", "", "L'Anneau de Barahir", "", "ARTIFACT", "Gondor", uniq=True,
   st="RING", cost="0",
   vo="Bearer must be Aragorn. He is strength +1 for each [GON] card you can spot.",
   vf="Le porteur doit être Aragorn. Il gagne +1 en force pour chaque carte [GON] que vous "
      "pouvez repérer.",
   ab="ForceAdd")
fp("3C45", "Valiant Heart", "", "Cœur Vaillant", "", "EVENT", "Gondor", cost="1", ph="SKI",
   vo="Skirmish:[BOLD] Make a Man strength +1 for each wound on him.",
   vf="Combat :[BOLD] Donnez à un Homme +1 en force pour chaque blessure qu'il porte.",
   ab="ForceAdd")

# ---- Fellowship block, Shadow (sets 1-3) ----------------------------------------------------

sh("1C178", "Goblin Runner", "", "Coureur Gobelin", "", "MINION", "Moria", st="ORC", cost="1",
   strength="5", vit="1", sig="4",
   vo="This minion is strength +2 while the fellowship is at an underground site.",
   vf="Ce séide gagne +2 en force tant que la communauté est sur un site souterrain.",
   ab="ForceAdd")
sh("1C179", "Goblin Scavengers", "", "Charognards Gobelins", "", "MINION", "Moria", st="ORC",
   cost="3", strength="8", vit="1", sig="4", ph="_SKI",
   vo="When this minion wins a skirmish, take a [MOR] weapon from your discard pile into hand.",
   vf="Quand ce séide remporte un combat, prenez en main une arme [MOR] de votre défausse.",
   ab="Disc2Hand")
sh("1C180", "Goblin Marksman", "", "Tireur Gobelin", "", "MINION", "Moria", st="ORC",
   cost="2", strength="5", vit="1", sig="4", kw="Archer",
   vo="Archer[BOLD][BR]While you control a site, the minion archery total is +1.",
   vf="Archer[BOLD][BR]Tant que vous contrôlez un site, le total d'archerie des séides est "
      "augmenté de 1.",
   ab="ArchHas ArchTotalAdd")
sh("1R165", "Cave Troll of Moria", "", "Troll des Cavernes de la Moria", "", "MINION", "Moria",
   uniq=True, st="TROLL", cost="10", strength="15", vit="4", sig="4",
   kw="Fierce/Damage +1",
   vo="Damage +1[BOLD]. Fierce[BOLD].[BR]This minion costs [2] less while you can spot a [MOR] "
      "Orc.",
   vf="Dégâts +1[BOLD]. Acharné[BOLD].[BR]Ce séide coûte [2] de moins tant que vous pouvez "
      "repérer un Orque [MOR].",
   ab="FierceHas DamHas CostReduction")
sh("2R52", "The Balrog", "Flame of Udûn", "Le Balrog", "Flamme d'Udûn", "MINION", "Moria",
   uniq=True, st="BALROG", cost="14", strength="17", vit="5", sig="4", kw="Damage +1/Fierce",
   ph="SHA",
   vo="Damage +1[BOLD]. Fierce[BOLD].[BR]Shadow:[BOLD] Remove [3] to make the Balrog strength "
      "+2 until the regroup phase.",
   vf="Dégâts +1[BOLD]. Acharné[BOLD].[BR]Ombre :[BOLD] Retirez [3] pour donner +2 en force au "
      "Balrog jusqu'à la phase de ralliement.",
   ab="FierceHas DamHas TwiRem ForceAdd")
sh("2C58", "Grasping Tentacle", "", "Tentacule Avide", "", "MINION", "Moria", st="CREATURE",
   cost="2", strength="6", vit="1", sig="4", kw="Tentacle", ph="_MOV",
   vo="Tentacle[BOLD][BR]Discard this minion when the fellowship moves away from a marsh.",
   vf="Tentacule[BOLD][BR]Défaussez ce séide quand la communauté quitte un marais.",
   ab="Play2Disc")
sh("1U184", "Drums in the Deep", "", "Tambours dans les Profondeurs", "", "CONDITION",
   "Moria", cost="1", ph="_SHA _SKI",
   vo="Plays to your support area.[BR]Each [MOR] Orc is strength +1 at underground sites.",
   vf="Se joue dans votre zone de soutien.[BR]Chaque Orque [MOR] gagne +1 en force sur les "
      "sites souterrains.",
   ab="ForceAdd")
sh("1C186", "Goblin Scimitar", "", "Cimeterre Gobelin", "", "POSSESSION", "Moria",
   st="HANDWEAPON", cost="0", strb="+2",
   vo="Bearer must be a [MOR] Orc.",
   vf="Le porteur doit être un Orque [MOR].")
sh("1C151", "Uruk Savage", "", "Ourouk Sauvage", "", "MINION", "Isengard", st="URUKHAI",
   cost="2", strength="8", vit="1", sig="5", kw="Damage +1",
   vo="Damage +1[BOLD][BR][ISE] [URUK] warriors march by night[ITALIC].",
   vf="Dégâts +1[BOLD][BR]Les guerriers [ISE] [URUK] marchent de nuit[ITALIC].",
   ab="DamHas")
sh("1U153", "Uruk Lieutenant", "", "Lieutenant Ourouk", "", "MINION", "Isengard",
   st="URUKHAI", cost="5", strength="10", vit="3", sig="5", kw="Damage +1", ph="SHA",
   vo="Damage +1[BOLD][BR]Shadow:[BOLD] Exert this minion to play an Uruk-hai from your "
      "discard pile.",
   vf="Dégâts +1[BOLD][BR]Ombre :[BOLD] Affaiblissez ce séide pour jouer un Ourouk-Haï de votre "
      "défausse.",
   ab="Disc2Play CostExert")
sh("1R127", "Lurtz", "Servant of Isengard", "Lurtz", "Serviteur d'Isengard", "MINION",
   "Isengard", uniq=True, st="URUKHAI", cost="7", strength="13", vit="3", sig="5",
   kw="Archer/Damage +1",
   vo="Archer[BOLD]. Damage +1[BOLD].[BR]Lurtz is fierce while you can spot [2] other [ISE] "
      "minions.",
   vf="Archer[BOLD]. Dégâts +1[BOLD].[BR]Lurtz est acharné tant que vous pouvez repérer [2] "
      "autres séides [ISE].",
   ab="ArchHas DamHas FierceAdd")
sh("1C139", "Savagery to Match Their Numbers", "", "Une Sauvagerie à la Mesure de Leur Nombre",
   "", "EVENT", "Isengard", cost="0", ph="SKI",
   vo="Skirmish:[BOLD] An Uruk-hai is strength +1 for each other Uruk-hai you can spot.",
   vf="Combat :[BOLD] Un Ourouk-Haï gagne +1 en force pour chaque autre Ourouk-Haï que vous "
      "pouvez repérer.",
   ab="ForceAdd")
sh("1U145", "Biting Snows", "", "Neiges Mordantes", "", "CONDITION", "Isengard", cost="2",
   kw="Weather", ph="SHA _MOV",
   vo="Weather[BOLD][BR]Plays on a mountain site. While the fellowship is there, each "
      "companion exerts at the end of the move.",
   vf="Climat[BOLD][BR]Se joue sur un site de montagne. Tant que la communauté s'y trouve, "
      "chaque compagnon est affaibli à la fin du déplacement.",
   ab="ExertIndirect")
sh("3R68", "Saruman", "Keeper of Isengard", "Saroumane", "Gardien d'Isengard", "MINION",
   "Isengard", uniq=True, st="WIZARD", cost="4", strength="8", vit="4", sig="4", ph="MAN",
   flags="S",
   vo="Maneuver:[BOLD] Exert Saruman to play an [ISE] condition from your discard pile.",
   vf="Manœuvre :[BOLD] Affaiblissez Saroumane pour jouer une situation [ISE] de votre "
      "défausse.",
   ab="Disc2Play CostExert")
sh("3R67", "Palantír of Orthanc", "", "Le Palantír d'Orthanc", "", "ARTIFACT", "Isengard",
   uniq=True, st="PALANTIR", cost="0", ph="SHA",
   vo="Shadow:[BOLD] Exert Saruman to look at the top [2] cards of the Free Peoples player's "
      "draw deck[COMMA] put them back in any order.",
   vf="Ombre :[BOLD] Affaiblissez Saroumane pour regarder les [2] cartes du dessus de la pioche "
      "du joueur des Peuples Libres[COMMA] remettez-les dans l'ordre de votre choix.",
   ab="LookDeckTop Deck2Deck CostExert")
sh("1U231", "Úlairë Enquëa", "Lieutenant of Morgul", "Úlairë Enquëa", "Lieutenant de Morgul",
   "MINION", "Ringwraith", uniq=True, st="NAZGUL", cost="6", strength="11", vit="4", sig="3",
   ph="SKI",
   vo="Skirmish:[BOLD] Exert Úlairë Enquëa to wound the companion he is skirmishing.",
   vf="Combat :[BOLD] Affaiblissez Úlairë Enquëa pour blesser le compagnon qu'il affronte.",
   ab="WoundDirect CostExert")
sh("1R237", "The Witch-king", "Lord of Angmar", "Le Roi-Sorcier", "Seigneur d'Angmar",
   "MINION", "Ringwraith", uniq=True, st="NAZGUL", cost="8", strength="14", vit="4", sig="3",
   kw="Fierce", flags="B",
   vo="Fierce[BOLD][BR]Each other Nazgûl is strength +1[ITALIC].",
   vf="Acharné[BOLD][BR]Chaque autre Nazgûl gagne +1 en force[ITALIC].",
   ab="FierceHas ForceAdd")
sh("1U232", "Úlairë Nertëa", "Messenger of Dol Guldur", "Úlairë Nertëa",
   "Messager de Dol Guldur", "MINION", "Ringwraith", uniq=True, st="NAZGUL", cost="4",
   strength="9", vit="2", sig="3", ph="SHA",
   vo="Shadow:[BOLD] Exert Úlairë Nertëa to make another Nazgûl strength +2 until the regroup "
      "phase.",
   vf="Ombre :[BOLD] Affaiblissez Úlairë Nertëa pour donner +2 en force à un autre Nazgûl "
      "jusqu'à la phase de ralliement.",
   ab="ForceAdd CostExert")
sh("1C207", "Black Breath", "", "Souffle Noir", "", "CONDITION", "Ringwraith", cost="1",
   vo="Plays on a companion skirmishing a Nazgûl. Bearer cannot be healed[ITALIC].",
   vf="Se joue sur un compagnon affrontant un Nazgûl. Le porteur ne peut pas être "
      "soigné[ITALIC].",
   ab="HealPrevent")
sh("1C216", "Morgul Blade", "", "Lame de Morgul", "", "POSSESSION", "Ringwraith",
   st="HANDWEAPON", cost="0", strb="+1", ph="_SKI",
   vo="Bearer must be a Nazgûl.[BR]Each time bearer wins a skirmish, add a burden.",
   vf="Le porteur doit être un Nazgûl.[BR]Chaque fois que le porteur remporte un combat, "
      "ajoutez un fardeau.",
   ab="BurdenAdd")
sh("1U211", "Frozen by Fear", "", "Figé par la Peur", "", "EVENT", "Ringwraith", cost="2",
   ph="ASS", flags="O",
   vo="Assignment:[BOLD] Spot a Nazgûl to assign the Ring-bearer to it.",
   vf="Affectation :[BOLD] Repérez un Nazgûl pour lui affecter le Porteur de l'Anneau.",
   ab="AssignRingBearer")
sh("1C266", "Orc Inquisitor", "", "Inquisiteur Orque", "", "MINION", "Sauron", st="ORC",
   cost="3", strength="8", vit="2", sig="6", ph="SHA",
   vo="Shadow:[BOLD] Exert this minion to look at the Free Peoples player's hand.",
   vf="Ombre :[BOLD] Affaiblissez ce séide pour regarder la main du joueur des Peuples Libres.",
   ab="RevealHand CostExert")
sh("1C271", "Orc Soldier", "", "Soldat Orque", "", "MINION", "Sauron", st="ORC", cost="2",
   strength="7", vit="2", sig="6",
   vo="This minion is strength +1 at plains sites[ITALIC].",
   vf="Ce séide gagne +1 en force sur les sites de plaine[ITALIC].",
   ab="ForceAdd")
sh("1R248", "The Eye of Sauron", "", "L'Œil de Sauron", "", "CONDITION", "Sauron", uniq=True,
   cost="1", ph="_FEL _RES",
   vo="Plays to your support area.[BR]Each time the Free Peoples player heals a companion, "
      "add [1].",
   vf="Se joue dans votre zone de soutien.[BR]Chaque fois que le joueur des Peuples Libres "
      "soigne un compagnon, ajoutez [1].",
   ab="TwiAdd")
sh("1C252", "Forces of Mordor", "", "Les Forces du Mordor", "", "EVENT", "Sauron", cost="0",
   ph="SHA", flags="E",
   vo="Shadow:[BOLD] Spot [3] [SAU] Orcs to play a [SAU] Orc from your discard pile.",
   vf="Ombre :[BOLD] Repérez [3] Orques [SAU] pour jouer un Orque [SAU] de votre défausse.",
   ab="Disc2Play")
sh("2C81", "Orc Ambusher", "", "Orque en Embuscade", "", "MINION", "Sauron", st="ORC",
   cost="3", strength="8", vit="2", sig="6", ph="ASS",
   vo="Assignment:[BOLD] Exert this minion to assign it to an ally.",
   vf="Affectation :[BOLD] Affaiblissez ce séide pour l'affecter à un allié.",
   ab="AssignAlly CostExert")
sh("3C91", "Sauron's Might", "", "La Puissance de Sauron", "", "EVENT", "Sauron", cost="1",
   ph="SKI",
   vo="Skirmish:[BOLD] Make a [SAU] minion strength +3. If it wins, kill that companion's ally "
      "too.",
   vf="Combat :[BOLD] Donnez +3 en force à un séide [SAU]. S'il gagne, tuez aussi l'allié de "
      "ce compagnon.",
   ab="ForceAdd KillAlly")

# ---- Two Towers block (sets 4-6) ------------------------------------------------------------

fp("4R89", "Gandalf", "The White Wizard", "Gandalf", "Le Magicien Blanc", "COMPANION",
   "Gandalf", uniq=True, st="MAIA WIZARD", cost="4", strength="8", vit="4", sig="Gan",
   vo="While Gandalf is unwounded[NORM], each [GAN] spell costs [1] less.",
   vf="Tant que Gandalf n'est pas blessé[NORM], chaque sort [GAN] coûte [1] de moins.",
   ab="CostReduction")
fp("4R365", "Aragorn", "Heir of Elendil", "Aragorn", "Héritier d'Elendil", "COMPANION",
   "Gondor", uniq=True, st="MAN", cost="4", strength="8", vit="4", sig="Ara", kw="Ranger",
   ph="MAN",
   vo="Ranger[BOLD][BR]Maneuver:[BOLD] Exert Aragorn to heal a companion with the [Ara] "
      "signet.",
   vf="Rôdeur[BOLD][BR]Manœuvre :[BOLD] Affaiblissez Aragorn pour soigner un compagnon au sceau "
      "[Ara].",
   ab="HealCompanion CostExert")
fp("4R292", "Théoden", "King of the Golden Hall", "Théoden", "Roi du Château d'Or",
   "COMPANION", "Rohan", uniq=True, st="MAN", cost="3", strength="6", vit="3", sig="Thé",
   kw="Valiant", ph="MAN",
   vo="Valiant[BOLD][BR]Maneuver:[BOLD] Exert Théoden to heal a valiant companion.",
   vf="Vaillant[BOLD][BR]Manœuvre :[BOLD] Affaiblissez Théoden pour soigner un compagnon "
      "vaillant.",
   ab="HealCompanion CostExert")
fp("4R267", "Éomer", "Third Marshal of Riddermark", "Éomer", "Troisième Maréchal de la Marche",
   "COMPANION", "Rohan", uniq=True, st="MAN", cost="3", strength="7", vit="3", sig="Thé",
   kw="Valiant", ph="SKI",
   vo="Valiant[BOLD][BR]Skirmish:[BOLD] Discard a mount to make Éomer damage +1.",
   vf="Vaillant[BOLD][BR]Combat :[BOLD] Défaussez une monture pour donner dégâts +1 à Éomer.",
   ab="DamAdd PossDisc")
fp("4C280", "Rider of Rohan", "", "Cavalier du Rohan", "", "COMPANION", "Rohan", st="MAN",
   cost="2", strength="5", vit="2", sig="Thé", kw="Valiant",
   vo="Valiant[BOLD][BR]To play, spot a [ROH] Man.",
   vf="Vaillant[BOLD][BR]Pour jouer cette carte, repérez un Homme [ROH].")
fp("4C283", "Horse of Rohan", "", "Cheval du Rohan", "", "POSSESSION", "Rohan", st="MOUNT",
   cost="1", strb="+1",
   vo="Bearer must be a [ROH] Man.",
   vf="Le porteur doit être un Homme [ROH].")
fp("4R313", "Sam", "Steadfast Friend", "Sam", "Ami Fidèle", "COMPANION", "Shire", uniq=True,
   st="HOBBIT", cost="2", strength="3", vit="4", sig="Fro", ph="RES",
   vo="Response:[BOLD] If the Ring-bearer is about to take a wound, exert Sam to prevent it.",
   vf="Réponse :[BOLD] Si le Porteur de l'Anneau va être blessé, affaiblissez Sam pour "
      "l'empêcher.",
   ab="WoundPrevent CostExert")
fp("4R116", "Faramir", "Son of Denethor", "Faramir", "Fils de Denethor", "COMPANION", "Gondor",
   uniq=True, st="MAN", cost="2", strength="6", vit="3", sig="Ara", kw="Ranger", ph="ARC",
   vo="Ranger[BOLD][BR]Archery:[BOLD] Exert Faramir to make the fellowship archery total +1.",
   vf="Rôdeur[BOLD][BR]Archerie :[BOLD] Affaiblissez Faramir pour augmenter de 1 le total "
      "d'archerie de la communauté.",
   ab="ArchTotalAdd CostExert")
fp("4C117", "Ranger of Ithilien", "", "Rôdeur de l'Ithilien", "", "COMPANION", "Gondor",
   st="MAN", cost="2", strength="5", vit="2", sig="Ara", kw="Ranger",
   vo="Ranger[BOLD][BR]While at a forest, this companion is strength +1.",
   vf="Rôdeur[BOLD][BR]Dans une forêt, ce compagnon gagne +1 en force.",
   ab="ForceAdd")
fp("4C122", "Shield of the Guard", "", "Bouclier de la Garde", "", "POSSESSION", "Gondor",
   st="SHIELD", cost="1", ph="_ARC",
   vo="Bearer must be a [GON] Man.[BR]Bearer cannot take archery wounds while another "
      "companion can[ITALIC].",
   vf="Le porteur doit être un Homme [GON].[BR]Il ne prend pas de blessure d'archerie tant "
      "qu'un autre compagnon le peut[ITALIC].",
   ab="ArchPrevent")
fp("5C40", "Gauntlets of Gondor", "", "Gantelets du Gondor", "", "POSSESSION", "Gondor",
   st="BRACERS GAUNTLETS", cost="1", strb="+1",
   vo="Bearer must be a [GON] Man.",
   vf="Le porteur doit être un Homme [GON].")
fp("5U47", "Elven Bracers", "", "Brassards Elfiques", "", "POSSESSION", "Elven", st="BRACERS",
   cost="1", vitb="+1", ph="SKI",
   vo="Bearer must be an Elf.[BR]Skirmish:[BOLD] Discard this to prevent a wound to bearer.",
   vf="Le porteur doit être un Elfe.[BR]Combat :[BOLD] Défaussez cette carte pour empêcher une "
      "blessure au porteur.",
   ab="WoundPrevent VitalityAdd")
fp("6R33", "Treebeard", "Shepherd of the Forest", "Sylvebarbe", "Berger de la Forêt", "ALLY",
   "Gandalf", uniq=True, st="ENT", cost="4", strength="10", vit="4", sig="3", kw="Unhasty",
   ph="SKI",
   vo="Unhasty[BOLD][BR]Skirmish:[BOLD] Treebeard may join a skirmish[COMMA] he is damage +1 "
      "there.",
   vf="Peu hâtif[BOLD][BR]Combat :[BOLD] Sylvebarbe peut participer à un combat[COMMA] il y "
      "gagne dégâts +1.",
   ab="AllyParticipation DamAdd")
fp("6U29", "Quickbeam", "", "Vif-Sorbier", "", "ALLY", "Gandalf", uniq=True, st="ENT",
   cost="2", strength="7", vit="3", sig="3", kw="Unhasty",
   vo="Unhasty[BOLD][BR]Quickbeam may join skirmishes at forest sites.",
   vf="Peu hâtif[BOLD][BR]Vif-Sorbier peut participer aux combats sur les sites de forêt.",
   ab="AllyParticipation")
fp("6C31", "Huorn Thicket", "", "Fourré de Huorns", "", "ALLY", "Gandalf", st="TREE",
   cost="2", strength="6", vit="3", sig="5", ph="MAN",
   vo="Maneuver:[BOLD] Exert this ally to exert a minion.",
   vf="Manœuvre :[BOLD] Affaiblissez cet allié pour affaiblir un séide.",
   ab="ExertDirect CostExert")
fp("5R20", "Sméagol", "Old Noser", "Sméagol", "Vieux Fouinard", "COMPANION", "Gollum",
   uniq=True, cost="0", strength="3", vit="4", sig="Fro", ph="FEL",
   vo="Fellowship:[BOLD] Add [2] to play the fellowship's next site.",
   vf="Compagnie :[BOLD] Ajoutez [2] pour jouer le prochain site de la communauté.",
   ab="TwiAdd SitePlayNext")
fp("6C120", "Fortress of the Hornburg", "", "Forteresse de Fort-le-Cor", "", "CONDITION",
   "Rohan", cost="1", kw="Fortification", ph="_ARC",
   vo="Fortification[BOLD][BR]At battleground sites the minion archery total is -1.",
   vf="Fortification[BOLD][BR]Sur les sites champ de bataille, le total d'archerie des séides "
      "est réduit de 1.",
   ab="ArchTotalRem")
fp("6U123", "Reclaim the Land", "", "Reprendre la Terre", "", "EVENT", "Rohan", cost="1",
   ph="REG",
   vo="Regroup:[BOLD] Spot [2] [ROH] Men to liberate a site.",
   vf="Ralliement :[BOLD] Repérez [2] Hommes [ROH] pour libérer un site.",
   ab="SCRem")
sh("5R24", "Gollum", "Stinker", "Gollum", "Puant", "MINION", "Gollum", uniq=True, st="NONE",
   cost="2", strength="5", vit="4", sig="3", ph="SHA SKI",
   vo="Skirmish:[BOLD] Remove [1] to make Gollum strength +2[NORM].[BR][GOL] plots are "
      "deep[ITALIC].",
   vf="Combat :[BOLD] Retirez [1] pour donner +2 en force à Gollum[NORM].[BR]Les complots "
      "[GOL] sont profonds[ITALIC].",
   ab="TwiRem ForceAdd")
sh("4C142", "Uruk Tracker", "", "Traqueur Ourouk", "", "MINION", "Isengard", st="URUKHAI",
   cost="3", strength="8", vit="2", sig="5", kw="Tracker/Damage +1",
   vo="Tracker[BOLD]. Damage +1[BOLD].[BR]The roaming penalty for [ISE] trackers is -[1].",
   vf="Traqueur[BOLD]. Dégâts +1[BOLD].[BR]La pénalité d'errance des traqueurs [ISE] est "
      "réduite de [1].",
   ab="RoamingRem DamHas")
sh("4U151", "Hungry Warg-rider", "", "Chevaucheur de Ouargue Affamé", "", "MINION", "Isengard",
   st="ORC", cost="4", strength="9", vit="2", sig="4", kw="Warg-rider/Fierce",
   vo="Warg-rider[BOLD]. Fierce[BOLD].[BR]When this minion wins a skirmish, discard a mount.",
   vf="Chevaucheur de ouargue[BOLD]. Acharné[BOLD].[BR]Quand ce séide remporte un combat, "
      "défaussez une monture.",
   ab="FierceHas PossDisc")
sh("5C63", "Siege Ladder", "", "Echelle de Siège", "", "CONDITION", "Isengard", cost="1",
   kw="Machine", ph="MAN",
   vo="Machine[BOLD][BR]Maneuver:[BOLD] Remove [3] to discard a fortification.",
   vf="Machine[BOLD][BR]Manœuvre :[BOLD] Retirez [3] pour défausser une fortification.",
   ab="TwiRem CondDisc")
sh("4C9", "Hillman Rabble", "", "Racaille des Collines", "", "MINION", "Dunland", st="MAN",
   cost="3", strength="9", vit="1", sig="3", ph="_REG",
   vo="When this minion wins a skirmish, take control of a site.[BR][DUN] men are "
      "many[ITALIC].",
   vf="Quand ce séide remporte un combat, prenez le contrôle d'un site.[BR]Les hommes [DUN] "
      "sont nombreux[ITALIC].",
   ab="SCAdd")
sh("4U12", "Dunlending Warrior", "", "Guerrier Dunlending", "", "MINION", "Dunland", st="MAN",
   cost="2", strength="7", vit="1", sig="3",
   vo="This minion is strength +2 while you control a site.",
   vf="Ce séide gagne +2 en force tant que vous contrôlez un site.",
   ab="ForceAdd")
sh("5R7", "Burn the Westfold", "", "Brûler l'Ouestfolde", "", "EVENT", "Dunland", cost="2",
   ph="REG",
   vo="Regroup:[BOLD] Spot a [DUN] Man to take control of a site. The Free Peoples player cannot "
      "liberate it this turn.",
   vf="Ralliement :[BOLD] Repérez un Homme [DUN] pour prendre le contrôle d'un site. Le joueur "
      "des Peuples Libres ne peut pas le libérer ce tour-ci.",
   ab="SCAdd SCPrevent")
sh("4C222", "Southron Archer", "", "Archer Suderon", "", "MINION", "Raider", st="MAN",
   cost="4", strength="9", vit="2", sig="4", kw="Southron/Archer",
   vo="Southron[BOLD]. Archer[BOLD].",
   vf="Suderon[BOLD]. Archer[BOLD].",
   ab="ArchHas")
sh("4C230", "Easterling Guard", "", "Garde Oriental", "", "MINION", "Raider", st="MAN",
   cost="3", strength="8", vit="2", sig="4", kw="Easterling", ph="SKI",
   vo="Easterling[BOLD][BR]Skirmish:[BOLD] Exert this minion to make it fierce until the "
      "regroup phase.",
   vf="Oriental[BOLD][BR]Combat :[BOLD] Affaiblissez ce séide pour le rendre acharné jusqu'à la "
      "phase de ralliement.",
   ab="FierceAdd CostExert")
sh("6R94", "Mûmak of the Haradrim", "", "Mûmak des Haradrim", "", "POSSESSION", "Raider",
   uniq=True, st="CREATURE MOUNT", cost="3", strb="+5", vitb="+2",
   vo="Bearer must be a Southron.[BR]Bearer is damage +2[ITALIC].",
   vf="Le porteur doit être un Suderon.[BR]Le porteur gagne dégâts +2[ITALIC].",
   ab="DamAdd ForceAdd VitalityAdd")

# ---- Return of the King block (sets 7, 8, 10) ----------------------------------------------

fp("7R81", "Aragorn", "Heir of Isildur", "Aragorn", "Héritier d'Isildur", "COMPANION",
   "Gondor", uniq=True, st="MAN", cost="4", strength="8", vit="4", sig="Ara", kw="Ranger",
   ph="REG",
   vo="Ranger[BOLD][BR]Regroup:[BOLD] Exert Aragorn to take a [GON] card from your discard "
      "pile into hand.",
   vf="Rôdeur[BOLD][BR]Ralliement :[BOLD] Affaiblissez Aragorn pour prendre en main une carte "
      "[GON] de votre défausse.",
   ab="Disc2Hand CostExert")
fp("7U96", "Knight of Dol Amroth", "", "Chevalier de Dol Amroth", "", "COMPANION", "Gondor",
   st="MAN", cost="3", strength="7", vit="3", sig="Ara", kw="Knight",
   vo="Knight[BOLD][BR]While you can spot another knight, this companion is strength +1.",
   vf="Chevalier[BOLD][BR]Tant que vous pouvez repérer un autre chevalier, ce compagnon gagne "
      "+1 en force.",
   ab="ForceAdd")
fp("7U102", "Sworn to the Citadel", "", "Serment à la Citadelle", "", "EVENT", "Gondor",
   cost="1", ph="FEL",
   vo="Fellowship:[BOLD] Make a [GON] Man a knight until the end of the turn.",
   vf="Compagnie :[BOLD] Un Homme [GON] devient chevalier jusqu'à la fin du tour.",
   ab="KnightAdd")
fp("8R71", "Merry", "Esquire of Rohan", "Merry", "Ecuyer du Rohan", "COMPANION", "Rohan",
   uniq=True, st="HOBBIT", cost="1", strength="3", vit="4", sig="Thé", kw="Valiant",
   vo="Valiant[BOLD][BR]While Merry bears a weapon, he is strength +2.",
   vf="Vaillant[BOLD][BR]Tant que Merry porte une arme, il gagne +2 en force.",
   ab="ForceAdd")
fp("7R57", "Sméagol", "Always Helps", "Sméagol", "Toujours Serviable", "COMPANION", "Gollum",
   uniq=True, cost="0", strength="3", vit="4", sig="Fro", ph="FEL",
   vo="Fellowship:[BOLD] Exert Sméagol to look at the top card of a Shadow player's draw deck.",
   vf="Compagnie :[BOLD] Affaiblissez Sméagol pour regarder la carte du dessus de la pioche "
      "d'un joueur de l'Ombre.",
   ab="LookDeckTop CostExert")
fp("7R40", "Shadowfax", "Greatest of the Mearas", "Gripoil", "Le Plus Grand des Mearas",
   "POSSESSION", "Gandalf", uniq=True, st="MOUNT", cost="2", strb="+2",
   vo="Bearer must be Gandalf.[BR]Bearer can only be assigned to one minion[ITALIC].",
   vf="Le porteur doit être Gandalf.[BR]Il ne peut être affecté qu'à un seul séide[ITALIC].",
   ab="AssignPrevent ForceAdd")
fp("7R15", "Arwen", "Lady of Imladris", "Arwen", "Dame d'Imladris", "COMPANION", "Elven",
   uniq=True, st="ELF", cost="2", strength="6", vit="3", sig="Ara", ph="SKI",
   vo="Skirmish:[BOLD] Discard an Elf from hand to make Arwen strength +3.",
   vf="Combat :[BOLD] Défaussez un Elfe de votre main pour donner +3 en force à Arwen.",
   ab="ForceAdd CostDFH")
fp("8R4", "Gimli", "Armed for Battle", "Gimli", "Armé pour la Bataille", "COMPANION", "Dwarven",
   uniq=True, st="DWARF", cost="2", strength="6", vit="3", sig="Ara", kw="Damage +2",
   vo="Damage +2[BOLD][BR]Each time Gimli wins a skirmish, you may place a card from hand "
      "beneath your draw deck.",
   vf="Dégâts +2[BOLD][BR]Chaque fois que Gimli remporte un combat, vous pouvez placer une carte "
      "de votre main sous votre pioche.",
   ab="DamHas Hand2DeckBottom")
sh("7R59", "Gollum", "Schemer in Shadows", "Gollum", "Comploteur dans l'Ombre", "MINION",
   "Gollum", uniq=True, cost="2", strength="6", vit="4", sig="3", ph="MAN",
   vo="Maneuver:[BOLD] Exert Gollum to add a burden[COMMA] then take a [GOL] card from your "
      "discard pile into hand.",
   vf="Manœuvre :[BOLD] Affaiblissez Gollum pour ajouter un fardeau[COMMA] puis prenez en main "
      "une carte [GOL] de votre défausse.",
   ab="BurdenAdd Disc2Hand CostExert")
sh("8R26", "Shelob", "Her Ladyship", "Arachne", "Sa Seigneurie", "MINION", "Gollum",
   uniq=True, st="SPIDER", cost="8", strength="14", vit="8", sig="8", ph="_MOV",
   vo="At the start of the move, you may kill a companion exhausted by Shelob.",
   vf="Au début du déplacement, vous pouvez tuer un compagnon épuisé par Arachne.",
   ab="KillCompanion")
sh("8U98", "Troll of Gorgoroth", "", "Troll de Gorgoroth", "", "MINION", "Sauron", st="TROLL",
   cost="9", strength="14", vit="4", sig="6", kw="Besieger/Fierce",
   vo="Besieger[BOLD]. Fierce[BOLD].",
   vf="Assiégeant[BOLD]. Acharné[BOLD].",
   ab="FierceHas")
sh("8R100", "Siege Catapult", "", "Catapulte de Siège", "", "POSSESSION", "Sauron", cost="2",
   kw="Engine", ph="SHA ARC",
   vo="Engine[BOLD][BR]Shadow:[BOLD] Place a [SAU] token here.[BR]Archery:[BOLD] Remove [3] "
      "tokens here to wound a companion.",
   vf="Engin[BOLD][BR]Ombre :[BOLD] Placez un jeton [SAU] ici.[BR]Archerie :[BOLD] Retirez [3] "
      "jetons d'ici pour blesser un compagnon.",
   ab="TokenAdd TokenRem WoundIndirect CostTokenRem")
sh("10R66", "Mouth of Sauron", "Herald of the Dark Lord", "La Bouche de Sauron",
   "Héraut du Seigneur Ténébreux", "MINION", "Sauron", uniq=True, st="MAN", cost="3",
   strength="9", vit="3", sig="6", ph="REG",
   vo="Regroup:[BOLD] Spot [6] burdens to make the Free Peoples player discard [2] cards from "
      "hand.",
   vf="Ralliement :[BOLD] Repérez [6] fardeaux pour que le joueur des Peuples Libres défausse "
      "[2] cartes de sa main.",
   ab="Hand2Disc")
sh("7U225", "Úlairë Toldëa", "Herald of Terror", "Úlairë Toldëa", "Héraut de la Terreur",
   "MINION", "Ringwraith", uniq=True, st="NAZGUL", cost="5", strength="10", vit="3", sig="3",
   kw="Twilight/Fierce",
   vo="Twilight[BOLD]. Fierce[BOLD].[BR]While you can spot a twilight Nazgûl, the Free Peoples "
      "player cannot play skirmish events[ITALIC].",
   vf="Crépusculaire[BOLD]. Acharné[BOLD].[BR]Tant que vous pouvez repérer un Nazgûl "
      "crépusculaire, le joueur des Peuples Libres ne peut pas jouer d'événements de "
      "combat[ITALIC].",
   ab="FierceHas SAPrevent")
sh("7C219", "Fell Beast", "", "Bête Ailée", "", "POSSESSION", "Ringwraith", st="CREATURE MOUNT",
   cost="2", strb="+2",
   vo="Bearer must be a Nazgûl.[BR]Bearer is damage +1.",
   vf="Le porteur doit être un Nazgûl.[BR]Le porteur gagne dégâts +1.",
   ab="DamAdd ForceAdd")
sh("8C53", "Corsair Marauder", "", "Maraudeur Pirate", "", "MINION", "Raider", st="MAN",
   cost="4", strength="9", vit="2", sig="4", kw="Corsair", ph="SHA",
   vo="Corsair[BOLD][BR]When you play this minion, you may discard a possession to add a [RAI] "
      "token.",
   vf="Pirate[BOLD][BR]Quand vous jouez ce séide, vous pouvez défausser une possession pour "
      "ajouter un jeton [RAI].",
   ab="PossDisc TokenAdd")
sh("8U57", "Half-troll of Far Harad", "", "Semi-Troll du Lointain Harad", "", "MINION",
   "Raider", st="HALFTROLL", cost="6", strength="13", vit="3", sig="4", kw="Southron",
   vo="Southron[BOLD][BR]For each [RAI] token you can spot, this minion is strength +1.",
   vf="Suderon[BOLD][BR]Pour chaque jeton [RAI] que vous pouvez repérer, ce séide gagne +1 en "
      "force.",
   ab="ForceAdd TokenSupport")

# ---- Reflections (set 9, block 50) ---------------------------------------------------------

fp("9R+3", "Gandalf", "Mithrandir", "Gandalf", "Mithrandir", "COMPANION", "Gandalf", uniq=True,
   rar="R+", st="MAIA WIZARD", cost="4", strength="8", vit="4", sig="Gan",
   vo="Each time you play a [GAN] spell, heal a companion.",
   vf="Chaque fois que vous jouez un sort [GAN], soignez un compagnon.",
   ab="HealCompanion")
sh("9R+49", "Saruman", "Of Many Colours", "Saroumane", "Aux Multiples Couleurs", "MINION",
   "Isengard", uniq=True, rar="R+", st="WIZARD", cost="4", strength="8", vit="4", sig="4",
   ph="SHA",
   vo="Shadow:[BOLD] Exert Saruman to reveal the top [4] cards of a draw deck[COMMA] shuffle "
      "that deck.",
   vf="Ombre :[BOLD] Affaiblissez Saroumane pour révéler les [4] cartes du dessus d'une "
      "pioche[COMMA] mélangez cette pioche.",
   ab="RevealDeckTop Deck2Deck")

# ---- War of the Ring block (sets 11-13) ---------------------------------------------------

fp("11S32", "Aragorn", "Heir to the White City", "Aragorn", "Héritier de la Cité Blanche",
   "COMPANION", "Gondor", uniq=True, st="MAN", cost="4", strength="8", vit="4", sig="C7",
   kw="Ranger/Defender +1",
   vo="Ranger[BOLD]. Defender +1[BOLD].[BR]Each time Aragorn wins a skirmish, you may heal a "
      "[GON] companion.",
   vf="Rôdeur[BOLD]. Défenseur +1[BOLD].[BR]Chaque fois qu'Aragorn remporte un combat, vous "
      "pouvez soigner un compagnon [GON].",
   ab="DefHas HealCompanion")
fp("11R19", "Legolas", "Prince of Mirkwood", "Legolas", "Prince de la Forêt Noire", "COMPANION",
   "Elven", uniq=True, st="ELF", cost="2", strength="6", vit="3", sig="C6", kw="Archer",
   ph="ARC",
   vo="Archer[BOLD][BR]Archery:[BOLD] Exert Legolas to make a minion lose archer.",
   vf="Archer[BOLD][BR]Archerie :[BOLD] Affaiblissez Legolas pour qu'un séide perde archer.",
   ab="ArchHas ArchRem CostExert")
fp("11U6", "Gimli", "Counter of Foes", "Gimli", "Compteur d'Ennemis", "COMPANION", "Dwarven",
   uniq=True, st="DWARF", cost="2", strength="6", vit="3", sig="C5", kw="Damage +1",
   vo="Damage +1[BOLD][BR]Gimli is strength +1 for each minion he has killed this turn[ITALIC].",
   vf="Dégâts +1[BOLD][BR]Gimli gagne +1 en force pour chaque séide tué par lui ce "
      "tour-ci[ITALIC].",
   ab="DamHas ForceAdd")
fp("11C171", "Merry", "Bold Hobbit", "Merry", "Hobbit Audacieux", "COMPANION", "Shire",
   uniq=True, st="HOBBIT", cost="1", strength="3", vit="4", sig="C8", kw="Ring-bound",
   vo="Ring-bound[BOLD][BR]While Merry is unwounded, the Ring-bearer is resistance +1.",
   vf="Associé à l'Anneau[BOLD][BR]Tant que Merry n'est pas blessé, le Porteur de l'Anneau "
      "gagne +1 en résistance.",
   ab="ResistanceAdd")
fp("12U108", "Pippin", "Ring-bound Hobbit", "Pippin", "Hobbit Associé à l'Anneau", "COMPANION",
   "Shire", uniq=True, st="HOBBIT", cost="1", strength="3", vit="4", sig="C9",
   kw="Ring-bound/Muster", ph="REG",
   vo="Ring-bound[BOLD]. Muster[BOLD].[BR]Regroup:[BOLD] Exert Pippin to make a companion lose "
      "all resistance penalties.",
   vf="Associé à l'Anneau[BOLD]. Rassembleur[BOLD].[BR]Ralliement :[BOLD] Affaiblissez Pippin "
      "pour qu'un compagnon perde toutes ses pénalités de résistance.",
   ab="MusterHas ResistanceAdd CostExert")
fp("13R120", "Bilbo", "Retired Adventurer", "Bilbon", "Aventurier Retraité", "COMPANION",
   "Shire", uniq=True, st="HOBBIT", cost="2", strength="2", vit="3", sig="C10", ph="FEL",
   vo="Fellowship:[BOLD] Exert Bilbo to take a tale from your discard pile into hand.",
   vf="Compagnie :[BOLD] Affaiblissez Bilbon pour prendre en main un récit de votre défausse.",
   ab="Disc2Hand CostExert")
fp("13R62", "Boromir", "Defender of Minas Tirith", "Boromir", "Défenseur de Minas Tirith",
   "COMPANION", "Gondor", uniq=True, st="MAN", cost="3", strength="7", vit="3", sig="C3",
   kw="Defender +1", ph="ASS",
   vo="Defender +1[BOLD][BR]Assignment:[BOLD] Make another companion defender +1 until the "
      "regroup phase.",
   vf="Défenseur +1[BOLD][BR]Affectation :[BOLD] Un autre compagnon gagne défenseur +1 jusqu'à "
      "la phase de ralliement.",
   ab="DefHas DefAdd")
fp("11R35", "Elrond", "Venerable Lord", "Elrond", "Seigneur Vénérable", "ALLY", "Elven",
   uniq=True, st="ELF", cost="4", strength="8", vit="4", sig="3", kw="Muster", ph="REG",
   vo="Muster[BOLD][BR]Regroup:[BOLD] Exert Elrond to reveal the top [3] cards of your draw "
      "deck[COMMA] put the revealed Elves into hand.",
   vf="Rassembleur[BOLD][BR]Ralliement :[BOLD] Affaiblissez Elrond pour révéler les [3] cartes "
      "du dessus de votre pioche[COMMA] prenez en main les Elfes révélés.",
   ab="MusterHas RevealDeckTop Deck2Hand CostExert")
fp("11C24", "Elven Rallying Call", "", "Appel des Elfes", "", "EVENT", "Elven", cost="0",
   ph="FEL",
   vo="Fellowship:[BOLD] Make an Elf gain muster until the end of the turn.",
   vf="Compagnie :[BOLD] Un Elfe gagne rassembleur jusqu'à la fin du tour.",
   ab="MusterAdd")
fp("12C21", "Dwarven Kinship", "", "Parenté Naine", "", "CONDITION", "Dwarven", cost="1",
   kw="Fellowship", ph="FEL",
   vo="Fellowship[BOLD][BR]Fellowship:[BOLD] Remove this from the game to play a Dwarf from "
      "your draw deck.",
   vf="Compagnie[BOLD][BR]Compagnie :[BOLD] Retirez cette carte du jeu pour jouer un Nain de "
      "votre pioche.",
   ab="Deck2Play CostDFG RemFromGame")
fp("13C114", "Westfold Villager", "", "Villageois de l'Ouestfolde", "", "ALLY", "Rohan",
   st="MAN", cost="1", strength="4", vit="2", sig="3", kw="Villager",
   vo="Villager[BOLD][BR]This ally may take part in skirmishes at plains sites.",
   vf="Villageois[BOLD][BR]Cet allié peut participer aux combats sur les sites de plaine.",
   ab="AllyParticipation")
fp("13U136", "Rosie Cotton", "Hobbiton Lass", "Rose Chaumine", "Jeune Fille de Hobbitebourg",
   "FOLLOWER", "Shire", uniq=True, cost="1", resb="+2", kw="Aid", ph="_MAN",
   vo="Aid[BOLD] [1][BR]Bearer is resistance +2.",
   vf="Aide[BOLD] [1][BR]Le porteur gagne +2 en résistance.",
   ab="ResistanceAdd")
fp("12C42", "Glittering Light", "", "Lumière Scintillante", "", "EVENT", "Gandalf", cost="2",
   kw="Spell", ph="MAN",
   vo="Spell[BOLD][BR]Maneuver:[BOLD] Discard an artifact or a minion with a strength of [8] "
      "or less.",
   vf="Sort[BOLD][BR]Manœuvre :[BOLD] Défaussez un artefact ou un séide de force [8] ou moins.",
   ab="DiscArtifact DiscMinion")
sh("11C88", "Southron Ambusher", "", "Embusqueur Suderon", "", "MINION", "Men", st="MAN",
   cost="3", strength="8", vit="2", sig="4", kw="Southron/Ambush", ph="ASS",
   vo="Southron[BOLD]. Ambush[BOLD] [2].",
   vf="Suderon[BOLD]. Embuscade[BOLD] [2].",
   ab="AmbushHas")
sh("12R70", "Easterling Captain", "", "Capitaine Oriental", "", "MINION", "Men", uniq=True,
   st="MAN", cost="5", strength="11", vit="3", sig="9", kw="Easterling/Fierce", ph="SKI",
   vo="Easterling[BOLD]. Fierce[BOLD].[BR]Skirmish:[BOLD] Spot [2] Easterlings to make this "
      "minion strength +2.",
   vf="Oriental[BOLD]. Acharné[BOLD].[BR]Combat :[BOLD] Repérez [2] Orientaux pour donner +2 en "
      "force à ce séide.",
   ab="FierceHas ForceAdd")
sh("13C80", "Ambush in the Reeds", "", "Embuscade dans les Roseaux", "", "EVENT", "Men",
   cost="0", ph="_ASS",
   vo="Make a [MEN] minion gain ambush [2] until the end of the assignment phase.",
   vf="Un séide [MEN] gagne embuscade [2] jusqu'à la fin de la phase d'affectation.",
   ab="AmbushAdd")
sh("11C116", "Orkish Sneak", "", "Fureteur Orque", "", "MINION", "Orc", st="ORC", cost="2",
   strength="7", vit="2", sig="4", kw="Lurker",
   vo="Lurker[BOLD][BR]While you control a site, this minion is strength +1.",
   vf="Embusqué[BOLD][BR]Tant que vous contrôlez un site, ce séide gagne +1 en force.",
   ab="LurkerHas ForceAdd")
sh("12C100", "Orkish Aggressor", "", "Agresseur Orque", "", "MINION", "Orc", st="ORC",
   cost="3", strength="9", vit="2", sig="4", ph="SHA",
   vo="Shadow:[BOLD] Play an [ORC] Orc from your draw deck[COMMA] it is strength -1 until the "
      "regroup phase.",
   vf="Ombre :[BOLD] Jouez un Orque [ORC] de votre pioche[COMMA] il subit -1 en force jusqu'à la "
      "phase de ralliement.",
   ab="Deck2Play ForceRem")
sh("13U101", "Scatter the Helpers", "", "Disperser les Aides", "", "EVENT", "Orc", cost="1",
   ph="MAN",
   vo="Maneuver:[BOLD] Spot an [ORC] Orc to discard a follower. Followers cannot be "
      "transferred until the regroup phase.",
   vf="Manœuvre :[BOLD] Repérez un Orque [ORC] pour défausser un suivant. Les suivants ne "
      "peuvent pas être transférés avant la phase de ralliement.",
   ab="DiscFollower PreventFollower")
sh("11U140", "Uruk Rager", "", "Enragé Ourouk", "", "MINION", "Uruk", st="URUKHAI", cost="4",
   strength="10", vit="2", sig="5", kw="Damage +1",
   vo="Damage +1[BOLD][BR]When this minion wins a skirmish, wound the losing companion again.",
   vf="Dégâts +1[BOLD][BR]Quand ce séide remporte un combat, blessez à nouveau le compagnon "
      "vaincu.",
   ab="DamHas WoundDirect")
sh("11R226", "The Witch-king", "Deathless Lord", "Le Roi-Sorcier", "Seigneur Immortel",
   "MINION", "Ringwraith", uniq=True, st="NAZGUL", cost="8", strength="14", vit="4", sig="3",
   kw="Enduring/Fierce",
   vo="Enduring[BOLD]. Fierce[BOLD].[BR]Each wound on the Witch-king makes him strength +2.",
   vf="Pugnace[BOLD]. Acharné[BOLD].[BR]Chaque blessure du Roi-Sorcier lui donne +2 en force.",
   ab="EnduringHas FierceHas")
sh("12U164", "Barrow-wight", "", "Être des Galgals", "", "MINION", "Ringwraith", st="WRAITH",
   cost="3", strength="8", vit="3", sig="2", ph="MAN",
   vo="Maneuver:[BOLD] Exert this minion to make a companion exert.",
   vf="Manœuvre :[BOLD] Affaiblissez ce séide pour affaiblir un compagnon.",
   ab="ExertDirect CostExert")
sh("13R167", "Morgul Shroud", "", "Linceul de Morgul", "", "CONDITION", "Ringwraith",
   cost="2",
   vo="Plays on a Nazgûl. Bearer is enduring[COMMA] bearer cannot lose that keyword.",
   vf="Se joue sur un Nazgûl. Le porteur est pugnace[COMMA] il ne peut pas perdre ce mot-clé.",
   ab="EnduringAdd")

# ---- Expanded Middle-earth (set 14, block 51) ----------------------------------------------

fp("14R5", "Glorfindel", "Revealed in Wrath", "Glorfindel", "Révélé dans sa Colère",
   "COMPANION", "Elven", uniq=True, st="ELF", cost="3", strength="7", vit="3", sig="C4",
   ph="SKI",
   vo="Skirmish:[BOLD] Exert Glorfindel to discard a [RIN] minion he is skirmishing.",
   vf="Combat :[BOLD] Affaiblissez Glorfindel pour défausser un séide [RIN] qu'il affronte.",
   ab="DiscMinion CostExert")
sh("14U12", "Goblin Throng", "", "Foule Gobeline", "", "MINION", "Orc", st="ORC", cost="2",
   strength="7", vit="1", sig="4", ph="SHA",
   vo="Shadow:[BOLD] Stack this minion on an [ORC] condition[COMMA] play it from there later.",
   vf="Ombre :[BOLD] Empilez ce séide sur une situation [ORC][COMMA] jouez-le plus tard depuis "
      "là.",
   ab="Play2Stack Stack2Play CreateMinion")

# ---- The Hunters block (sets 15, 17, 18) ---------------------------------------------------

fp("15R67", "Faramir", "Captain of the Guard", "Faramir", "Capitaine de la Garde", "COMPANION",
   "Gondor", uniq=True, st="MAN", cost="2", strength="6", vit="3", sig="C2",
   kw="Ranger/Hunter 1",
   vo="Ranger[BOLD]. Hunter[BOLD] [1].",
   vf="Rôdeur[BOLD]. Chasseur[BOLD] [1].",
   ab="HunterHas")
fp("15R128", "Éowyn", "Shieldmaiden of Rohan", "Éowyn", "Vierge au Bouclier du Rohan",
   "COMPANION", "Rohan", uniq=True, st="MAN", cost="2", strength="6", vit="3", sig="C4",
   kw="Valiant/Hunter 2", ph="SKI",
   vo="Valiant[BOLD]. Hunter[BOLD] [2].[BR]Skirmish:[BOLD] Exert Éowyn to make a minion she "
      "is skirmishing lose fierce.",
   vf="Vaillante[BOLD]. Chasseur[BOLD] [2].[BR]Combat :[BOLD] Affaiblissez Éowyn pour qu'un "
      "séide qu'elle affronte perde acharné.",
   ab="HunterHas FierceRem CostExert")
fp("15R156", "Treebeard", "Keeper of the Forest", "Sylvebarbe", "Gardien de la Forêt",
   "COMPANION", "Gandalf", uniq=True, st="ENT", cost="5", strength="11", vit="5", sig="C1",
   kw="Unhasty/Hunter 6",
   vo="Unhasty[BOLD]. Hunter[BOLD] [6].",
   vf="Peu hâtif[BOLD]. Chasseur[BOLD] [6].",
   ab="HunterHas")
fp("15U4", "Bill the Pony", "Sturdy Friend", "Bill le Poney", "Ami Robuste", "FOLLOWER",
   "Shire", uniq=True, cost="1", vitb="+1", kw="Aid", ph="_MAN",
   vo="Aid[BOLD] [2][BR]Bearer is vitality +1.[BR]Regroup:[BOLD] Discard this to heal bearer.",
   vf="Aide[BOLD] [2][BR]Le porteur gagne +1 en vitalité.[BR]Ralliement :[BOLD] Défaussez "
      "cette carte pour soigner le porteur.",
   ab="HealCompanion VitalityAdd")
fp("15C21", "Elven Defiance", "", "Défi Elfique", "", "EVENT", "Elven", cost="4", kw="Toil",
   ph="SKI",
   vo="Toil[BOLD] [2][BR]Skirmish:[BOLD] Make an Elf strength +3.",
   vf="Éreintement[BOLD] [2][BR]Combat :[BOLD] Donnez +3 en force à un Elfe.",
   ab="ForceAdd CostExert")
fp("15U30", "Hunt Them Down", "", "Traquez-les", "", "EVENT", "Gondor", cost="1", ph="MAN",
   vo="Maneuver:[BOLD] Make a [GON] companion gain hunter [3] until the regroup phase.",
   vf="Manœuvre :[BOLD] Un compagnon [GON] gagne chasseur [3] jusqu'à la phase de ralliement.",
   ab="HunterAdd")
sh("15C160", "Uruk Pursuer", "", "Poursuivant Ourouk", "", "MINION", "Uruk", st="URUKHAI",
   cost="4", strength="9", vit="2", sig="5", kw="Damage +1/Hunter 3",
   vo="Damage +1[BOLD]. Hunter[BOLD] [3].",
   vf="Dégâts +1[BOLD]. Chasseur[BOLD] [3].",
   ab="DamHas HunterHas")
sh("15U80", "Hunting Party of the East", "", "Chasseurs de l'Est", "", "MINION", "Men",
   st="MAN", cost="5", strength="10", vit="3", sig="7", kw="Easterling/Hunter 4",
   vo="Easterling[BOLD]. Hunter[BOLD] [4].[BR]This minion cannot lose hunter[ITALIC].",
   vf="Oriental[BOLD]. Chasseur[BOLD] [4].[BR]Ce séide ne peut pas perdre chasseur[ITALIC].",
   ab="HunterHas")
sh("17R51", "Saruman", "Master of Foul Folk", "Saroumane", "Maître des Gens Immondes",
   "MINION", "Uruk", uniq=True, st="WIZARD", cost="4", strength="8", vit="4", sig="4",
   ph="REG",
   vo="Regroup:[BOLD] Exert Saruman to add a threat[COMMA] heal an [URUK] minion.",
   vf="Ralliement :[BOLD] Affaiblissez Saroumane pour ajouter une menace[COMMA] soignez un "
      "séide [URUK].",
   ab="ThreatAdd HealMinion CostExert")
sh("18U60", "Orc Pillager", "", "Pillard Orque", "", "MINION", "Orc", st="ORC", cost="3",
   strength="9", vit="2", sig="4", kw="Hunter 2",
   vo="Hunter[BOLD] [2][BR]When this minion dies, place a card from the Free Peoples player's "
      "discard pile beneath his draw deck.",
   vf="Chasseur[BOLD] [2][BR]Quand ce séide meurt, placez une carte de la défausse du joueur des "
      "Peuples Libres sous sa pioche.",
   ab="HunterHas Disc2DeckBottom")

# ---- Wraith Collection (set 16, block 52) and Age's End (set 19, block 53) -----------------

sh("16R2", "Úlairë Otsëa", "Wraith in the Mist", "Úlairë Otsëa", "Spectre dans la Brume",
   "MINION", "Ringwraith", uniq=True, st="NAZGUL", cost="4", strength="9", vit="2", sig="3",
   kw="Twilight", ph="MAN",
   vo="Twilight[BOLD][BR]Maneuver:[BOLD] Exert Otsëa to make the Free Peoples player exert a "
      "companion of his choice.",
   vf="Crépusculaire[BOLD][BR]Manœuvre :[BOLD] Affaiblissez Otsëa pour que le joueur des "
      "Peuples Libres affaiblisse un compagnon de son choix.",
   ab="ExertIndirect CostExert")
sh("19R22", "The Witch-king", "Captain of Despair", "Le Roi-Sorcier", "Capitaine du Désespoir",
   "MINION", "Ringwraith", uniq=True, st="NAZGUL", cost="8", strength="14", vit="4", sig="3",
   kw="Fierce", ph="SKI",
   vo="Fierce[BOLD][BR]Skirmish:[BOLD] Add [2] burdens to make the Witch-king strength +[5].",
   vf="Acharné[BOLD][BR]Combat :[BOLD] Ajoutez [2] fardeaux pour donner +[5] en force au "
      "Roi-Sorcier.",
   ab="ForceAdd CostBurdenAdd")

# ---- Out of blocks (set 0): promotional and special cards ----------------------------------

fp("0P9", "Gandalf", "The Grey Wizard", "Gandalf", "Le Magicien Gris", "COMPANION", "Gandalf",
   uniq=True, st="MAIA WIZARD", cost="4", strength="7", vit="4", ph="FEL", flags="e",
   vo="Fellowship:[BOLD] Spot Gandalf to make the next [GAN] event cost [1] less.",
   vf="Compagnie :[BOLD] Repérez Gandalf pour que le prochain événement [GAN] coûte [1] de "
      "moins.",
   evo="Erratum[head][br]Read [QUOTE]Fellowship[QUOTE] as [QUOTE]Fellowship or regroup[QUOTE].",
   evf="Correction[head][br]Lire [QUOTE]Compagnie[QUOTE] comme [QUOTE]Compagnie ou "
       "ralliement[QUOTE].",
   ab="CostReduction")
fp("0D3", "Aragorn", "Wingfoot", "Aragorn", "Pied-Ailé", "COMPANION", "Gondor", uniq=True,
   st="MAN", cost="4", strength="8", vit="4", sig="Ara", kw="Ranger", ph="_MOV",
   vo="Ranger[BOLD][BR]Each time the fellowship moves in the regroup phase, heal Aragorn.",
   vf="Rôdeur[BOLD][BR]Chaque fois que la communauté se déplace pendant la phase de ralliement, "
      "soignez Aragorn.",
   ab="HealCompanion MoveAdd")
sh("0TF2", "Goblin Champion", "", "Champion Gobelin", "", "MINION", "Moria", rar="TF",
   st="ORC", cost="4", strength="10", vit="2", sig="4", flags="N",
   vo="Tournament prize card.[BR]This minion is strength +[12] while you control [11] sites.",
   vf="Carte de récompense de tournoi.[BR]Ce séide gagne +[12] en force tant que vous contrôlez "
      "[11] sites.",
   evo="Clarification[head][br]Not legal in official play[COMMA] kept for collectors.",
   evf="Eclaircissement[head][br]Non autorisée en tournoi officiel[COMMA] conservée pour les "
       "collectionneurs.",
   ab="ForceAdd")
card("0C0", "Rules Reference", "", "Aide de Jeu", "", side="", typ="", cult="Unknown", rar="",
     flags="N", tlvo="Rules card", tlvf="Carte de règles",
     vo="Turn sequence[HEAD][BR]Fellowship[bold], shadow, maneuver, archery, assignment, "
        "skirmish, regroup[norm].[br]Symbols: [X] [1] [7] [SAU] [SHI][BR]Not a playable "
        "card[italic].",
     vf="Déroulement du tour[HEAD][BR]Compagnie[bold], ombre, manœuvre, archerie, affectation, "
        "combat, ralliement[norm].[br]Symboles : [X] [1] [7] [SAU] [SHI][BR]Carte non "
        "jouable[italic].")

# ---- Sites: Fellowship path (SITE1..SITE9, block 1) ----------------------------------------

site("1U319", "SITE1", 0, "Bag End", "Cul-de-Sac", kw="Dwelling", ph="FEL",
     vo="Fellowship:[BOLD] Exert a Hobbit to draw a card.",
     vf="Compagnie :[BOLD] Affaiblissez un Hobbit pour piocher une carte.",
     ab="DeckTop2Hand CostExert")
site("1U320", "SITE1", 0, "Green Dragon Inn", "Auberge du Dragon Vert", kw="Dwelling",
     vo="Pipeweed possessions cost [1] less here.",
     vf="Les possessions herbe à pipe coûtent [1] de moins ici.",
     ab="CostReduction")
site("1U326", "SITE2", 1, "Westfarthing", "Quartier Ouest", kw="Plains",
     vo="Each Hobbit is strength +1 here[ITALIC].",
     vf="Chaque Hobbit gagne +1 en force ici[ITALIC].",
     ab="ForceAdd")
site("1U331", "SITE2", 2, "Bree Gate", "Porte de Bree", kw="Dwelling", ph="SHA",
     vo="Shadow:[BOLD] Play a [MEN] or [RIN] minion here for [1] less.",
     vf="Ombre :[BOLD] Jouez ici un séide [MEN] ou [RIN] pour [1] de moins.",
     ab="CostReduction")
site("1U337", "SITE3", 0, "Rivendell Terrace", "Terrasse de Fondcombe", kw="Sanctuary",
     ph="FEL",
     vo="Sanctuary[BOLD][BR]Fellowship:[BOLD] Play an [ELV] ally from your draw deck.",
     vf="Sanctuaire[BOLD][BR]Compagnie :[BOLD] Jouez un allié [ELV] de votre pioche.",
     ab="Deck2Play")
site("1U340", "SITE3", 0, "Rivendell Waterfall", "Cascade de Fondcombe",
     kw="Sanctuary/River",
     vo="Sanctuary[BOLD][BR]The fellowship may not move again this turn[ITALIC].",
     vf="Sanctuaire[BOLD][BR]La communauté ne peut plus se déplacer ce tour-ci[ITALIC].",
     ab="MoveRem")
site("1U344", "SITE4", 3, "Pass of Caradhras", "Col du Caradhras", kw="Mountain",
     vo="Shadow players may play weather conditions here for [1] less.",
     vf="Les joueurs de l'Ombre peuvent jouer ici des situations climat pour [1] de moins.",
     ab="CostReduction")
site("1U349", "SITE5", 3, "Dwarrowdelf Chamber", "Salle de Dwarrowdelf", kw="Underground",
     vo="Each [MOR] Orc is damage +1 here.",
     vf="Chaque Orque [MOR] gagne dégâts +1 ici.",
     ab="DamAdd")
site("1U352", "SITE6", 0, "Lothlórien Woods", "Bois de la Lothlórien", kw="Forest/Sanctuary",
     vo="Sanctuary[BOLD][BR]Up to [5] wounds may be healed here[ITALIC].",
     vf="Sanctuaire[BOLD][BR]Jusqu'à [5] blessures peuvent être soignées ici[ITALIC].",
     ab="HealCompanion")
site("3U118", "SITE7", 6, "Anduin Confluence", "Confluent de l'Anduin", kw="River",
     ph="_MOV",
     vo="When the fellowship moves here, each companion exerts.",
     vf="Quand la communauté arrive ici, chaque compagnon est affaibli.",
     ab="ExertIndirect")
site("1U360", "SITE8", 7, "Brown Lands", "Terres Brunes", kw="Plains",
     vo="Each minion is strength +1 here.",
     vf="Chaque séide gagne +1 en force ici.",
     ab="ForceAdd")
site("1U362", "SITE9", 8, "Summit of Amon Hen", "Sommet d'Amon Hen", kw="Mountain", ph="SHA",
     vo="Shadow:[BOLD] Remove [2] to play an [ISE] Uruk-hai from your discard pile.",
     vf="Ombre :[BOLD] Retirez [2] pour jouer un Ourouk-Haï [ISE] de votre défausse.",
     ab="Disc2Play TwiRem")

# ---- Sites: Towers path (SITET1..SITET9, block 2) ------------------------------------------

site("4U326", "SITET1", 0, "Derndingle", "Derndingle", kw="Forest",
     vo="Unhasty companions may take part in skirmishes here[ITALIC].",
     vf="Les compagnons peu hâtifs peuvent participer aux combats ici[ITALIC].",
     ab="AllyParticipation")
site("4U327", "SITET1", 1, "Fangorn Forest", "Forêt de Fangorn", kw="Forest",
     vo="Ents are strength +2 here.",
     vf="Les Ents gagnent +2 en force ici.",
     ab="ForceAdd")
site("4U331", "SITET2", 2, "Plains of Rohan", "Plaines du Rohan", kw="Plains",
     vo="The fellowship may move once more this turn if you can spot a mounted companion.",
     vf="La communauté peut se déplacer une fois de plus ce tour-ci si vous repérez un "
        "compagnon monté.",
     ab="MoveAdd")
site("4U333", "SITET3", 2, "Eastfold", "Estfolde", kw="Plains",
     vo="This site cannot be replaced[ITALIC].",
     vf="Ce site ne peut pas être remplacé[ITALIC].",
     ab="SitePreventReplace")
site("4U335", "SITET4", 3, "Wold of Rohan", "Plateau du Rohan", kw="Plains",
     vo="At the start of your turn, replace this site with one from your adventure deck.",
     vf="Au début de votre tour, remplacez ce site par un site de votre jeu d'aventure.",
     ab="SiteReplace")
site("5U117", "SITET5", 5, "Hornburg Causeway", "Chaussée de Fort-le-Cor", kw="Battleground",
     vo="While the fellowship is here, the site gains underground[ITALIC].",
     vf="Tant que la communauté est ici, le site gagne souterrain[ITALIC].",
     ab="SiteGainKeyword")
site("5U118", "SITET6", 6, "Helm's Deep", "Le Gouffre de Helm", kw="Battleground",
     vo="The fellowship must move again after the regroup phase here.",
     vf="Ici, la communauté doit se déplacer à nouveau après la phase de ralliement.",
     ab="MoveForce")
site("5U119", "SITET7", 6, "Caves of Aglarond", "Glæmscrafu, Cavernes Scintillantes",
     kw="Underground", apprentice="Caves of Aglarond",
     vo="Each companion is strength +1 here while you can spot a [DWA] card.",
     vf="Chaque compagnon gagne +1 en force ici tant que vous repérez une carte [DWA].",
     ab="ForceAdd")
site("6U119", "SITET8", 8, "Isengard Ruined", "Isengard en Ruines", kw="Battleground",
     vo="The game text of the next site is ignored[ITALIC].",
     vf="Le descriptif du site suivant est ignoré[ITALIC].",
     ab="SiteLooseGametext")
site("6U120", "SITET9", 8, "Orthanc Balcony", "Balcon d'Orthanc", kw="Dwelling",
     vo="Each [ISE] minion is strength +2 here.",
     vf="Chaque séide [ISE] gagne +2 en force ici.",
     ab="ForceAdd")

# ---- Sites: King path (SITER1..SITER9, block 3) --------------------------------------------

site("7U330", "SITER1", 0, "King's Tent", "Tente du Roi", kw="Dwelling",
     vo="Fellowship actions cost [1] less here[ITALIC].",
     vf="Les actions de compagnie coûtent [1] de moins ici[ITALIC].",
     ab="CostReduction")
site("7U332", "SITER2", 1, "Rohirrim Camp", "Campement des Rohirrim", kw="Plains",
     vo="Each [ROH] Man is strength +1 here.",
     vf="Chaque Homme [ROH] gagne +1 en force ici.",
     ab="ForceAdd")
site("7U336", "SITER3", 2, "Minas Tirith First Circle", "Premier Cercle de Minas Tirith",
     kw="Sanctuary",
     vo="Sanctuary[BOLD]",
     vf="Sanctuaire[BOLD]")
site("7U342", "SITER4", 4, "Osgiliath Fallen Bridge", "Pont Effondré d'Osgiliath",
     kw="River/Battleground",
     vo="Shadow players cannot take control of this site.",
     vf="Les joueurs de l'Ombre ne peuvent pas prendre le contrôle de ce site.",
     ab="SCPrevent")
site("8U118", "SITER5", 5, "Pelennor Prairie", "Prairie du Pelennor",
     kw="Plains/Battleground",
     vo="Besiegers are strength +1 here.",
     vf="Les assiégeants gagnent +1 en force ici.",
     ab="ForceAdd")
site("7U348", "SITER6", 6, "Cross Roads", "La Croisée des Chemins", kw="Forest",
     vo="Each [RAI] minion is fierce here.",
     vf="Chaque séide [RAI] est acharné ici.",
     ab="FierceAdd")
site("7U352", "SITER7", 7, "Morgul Vale", "Vallée de Morgul", kw="Mountain",
     vo="Each Nazgûl is strength +2 here.",
     vf="Chaque Nazgûl gagne +2 en force ici.",
     ab="ForceAdd")
site("7U358", "SITER8", 8, "Slopes of Mount Doom", "Pentes de la Montagne du Destin",
     kw="Mountain",
     vo="When the fellowship moves here, add a burden.",
     vf="Quand la communauté arrive ici, ajoutez un fardeau.",
     ab="BurdenAdd")
site("7U360", "SITER9", 9, "Sammath Naur", "Sammath Naur", kw="Mountain/Underground",
     vo="The Ring-bearer cannot heal here.",
     vf="Le Porteur de l'Anneau ne peut pas être soigné ici.",
     ab="HealPrevent")
site("10U120", "SITER9", 9, "Crack of Doom", "Crevasses du Destin", kw="Mountain",
     vo="Each burden on the Ring-bearer counts twice here[ITALIC].",
     vf="Chaque fardeau du Porteur de l'Anneau compte double ici[ITALIC].",
     ab="Corrupt")

# ---- Sites without a number (block 4 and 5) ------------------------------------------------

site("11U230", "SITE", 2, "Anduin Banks", "Rives de l'Anduin", kw="River",
     vo="Each minion with the [RAI] culture is strength +1 here.",
     vf="Chaque séide de culture [RAI] gagne +1 en force ici.",
     ab="ForceAdd")
site("11U231", "SITE", 3, "Barrow-downs", "Hauts des Galgals", kw="Battleground",
     vo="The first wraith played here costs [2] less.",
     vf="Le premier spectre joué ici coûte [2] de moins.",
     ab="CostReduction")
site("11U232", "SITE", 0, "Caras Galadhon", "Caras Galadhon", kw="Forest/Sanctuary",
     vo="Sanctuary[BOLD][BR]Each Elf ally may be healed here once.",
     vf="Sanctuaire[BOLD][BR]Chaque allié Elfe peut être soigné ici une fois.",
     ab="HealAlly")
site("11U233", "SITE", 4, "Dead Marshes", "Marais des Morts", kw="Marsh",
     vo="Each time the fellowship moves here, wound a companion who is not a Hobbit.",
     vf="Chaque fois que la communauté arrive ici, blessez un compagnon qui n'est pas un Hobbit.",
     ab="WoundIndirect")
site("11U234", "SITE", 2, "Trollshaw Forest", "Bois-aux-Trolls", kw="Forest",
     vo="Trolls are fierce here.",
     vf="Les Trolls sont acharnés ici.",
     ab="FierceAdd")
site("11U235", "SITE", 9, "Mount Doom", "Montagne du Destin", kw="Mountain",
     vo="Add [1] for each burden when the fellowship moves here.",
     vf="Ajoutez [1] par fardeau quand la communauté arrive ici.",
     ab="TwiAdd")
site("12U190", "SITE", 2, "Fords of Isen", "Gués de l'Isen", kw="River/Battleground",
     vo="Each [URUK] minion is damage +1 here.",
     vf="Chaque séide [URUK] gagne dégâts +1 ici.",
     ab="DamAdd")
site("12U191", "SITE", 1, "Bree Streets", "Rues de Bree", kw="Dwelling",
     vo="The fellowship may stack a card from hand on a Shire condition here.",
     vf="La communauté peut empiler ici une carte de sa main sur une situation de la Comté.",
     ab="Hand2Stack")
site("12U192", "SITE", 6, "Watch-tower of Cirith Ungol", "Tour de Guet de Cirith Ungol",
     kw="Mountain",
     vo="Each [ORC] Orc is roaming here without penalty.",
     vf="Chaque Orque [ORC] est errant ici sans pénalité.",
     ab="RoamingRem")
site("13U188", "SITE", 5, "Steward's Tomb", "Tombeau de l'Intendant", kw="Dwelling",
     vo="Companions may not be played here.",
     vf="Les compagnons ne peuvent pas être joués ici.",
     ab="SAPrevent")
site("13U189", "SITE", 2, "Valley of the Silverlode", "Vallée de l'Argentine", kw="River",
     vo="Each Elf is strength +1 here.",
     vf="Chaque Elfe gagne +1 en force ici.",
     ab="ForceAdd")
site("15U192", "SITE", 7, "Hornburg Parapet", "Parapet de Fort-le-Cor", kw="Battleground",
     vo="Each hunter is strength +1 here.",
     vf="Chaque chasseur gagne +1 en force ici.",
     ab="ForceAdd")
site("17U146", "SITE", 3, "Eastfold Homestead", "Ferme de l'Estfolde", kw="Plains",
     vo="Villagers may take part in skirmishes here.",
     vf="Les villageois peuvent participer aux combats ici.",
     ab="AllyParticipation")

# ---- More cards for variety (rare rarities, odd codes) --------------------------------------

fp("18RG1", "Galadriel", "Lady of the Golden Wood", "Galadriel", "Dame du Bois Doré", "ALLY",
   "Elven", uniq=True, rar="RG", st="ELF", cost="3", strength="3", vit="3", sig="6",
   ph="FEL SHA",
   vo="Fellowship:[BOLD] Exert Galadriel to put an Elf from your discard pile on top of your "
      "draw deck.",
   vf="Compagnie :[BOLD] Affaiblissez Galadriel pour placer un Elfe de votre défausse sur votre "
      "pioche.",
   ab="Disc2DeckTop CostExert")
fp("15RF1", "Aragorn", "Ranger of the North", "Aragorn", "Rôdeur du Nord", "COMPANION",
   "Gondor", uniq=True, rar="RF", st="MAN", cost="4", strength="8", vit="4", sig="Ara",
   kw="Ranger", ph="SKI",
   vo="Ranger[BOLD][BR]Skirmish:[BOLD] Exert Aragorn twice to make him strength +3.",
   vf="Rôdeur[BOLD][BR]Combat :[BOLD] Affaiblissez Aragorn deux fois pour lui donner +3 en "
      "force.",
   evo="Clarification[head][br]Legends printing of 1R89.",
   evf="Eclaircissement[head][br]Impression Legends de 1R89.",
   ab="ForceAdd CostExert")
fp("17U24", "Dwarven Resolve", "", "Détermination Naine", "", "EVENT", "Dwarven", cost="1",
   ph="RES",
   vo="Response:[BOLD] If a Dwarf is about to be killed, discard [3] cards from hand to "
      "prevent that.",
   vf="Réponse :[BOLD] Si un Nain va être tué, défaussez [3] cartes de votre main pour "
      "l'empêcher.",
   ab="KillPrevent Hand2Disc")
fp("18C39", "Shire Remedy", "", "Remède de la Comté", "", "EVENT", "Shire", cost="0",
   ph="REG",
   vo="Regroup:[BOLD] Shuffle a [SHI] card from your discard pile into your draw deck.",
   vf="Ralliement :[BOLD] Mélangez une carte [SHI] de votre défausse dans votre pioche.",
   ab="Disc2Deck")

# Two cards with codes the program does not know: they load with default values.
fp("14C30", "Silvan Watcher", "", "Guetteur Sylvain", "", "ALLY", "Elvish", st="ELF SCOUT",
   cost="1", strength="4", vit="2", sig="6",
   vo="This ally's culture code is unknown to the program[ITALIC].",
   vf="Le code de culture de cet allié est inconnu du programme[ITALIC].",
   ab="HealAlly", check=False)
sh("16C9", "Goblin Sneak", "", "Gobelin Furtif", "", "MINION", "Moria", st="ORC", cost="1",
   strength="4", vit="1", sig="4", kw="Lurker/Sneaky",
   vo="Lurker[BOLD][BR]Its second keyword is unknown to the program[ITALIC].",
   vf="Embusqué[BOLD][BR]Son second mot-clé est inconnu du programme[ITALIC].",
   ab="LurkerHas", check=False)

# --------------------------------------------------------------------------------------------
# Deliberately broken lines, written to a test fixture beside one good card; the loader must
# skip every one of them.
# Each is built from a valid card line, then damaged.

# Each gets an ID of its own (none for the empty-ID line) so that a test can tell that it did not
# load, and a title that says what is wrong with it.
BROKEN = [
    ("1C901", "Broken: 39 fields", lambda f: f[:39]),
    ("", "Broken: empty ID", lambda f: f),
    ("1C903", "Broken: block 1a", lambda f: f[:1] + ["1a"] + f[2:]),
    ("1C904", "Broken: title group x12", lambda f: f[:20] + ["x12"] + f[21:]),
]

# --------------------------------------------------------------------------------------------
# Side files.

# ID -> copies owned.
COLLECTION = [
    ("1R1", 1), ("1R2", 0), ("1R290", 2), ("2R102", 1), ("4R301", 0), ("1R364", 2),
    ("0P9", 1), ("1R89", 3), ("1R50", 2), ("1R13", 2), ("1U97", 1), ("1C303", 4),
    ("1C306", 4), ("1U311", 3), ("1C7", 4), ("1R313", 1), ("1C299", 4), ("1C9", 3),
    ("1C57", 4), ("1U305", 2), ("1C116", 4), ("1U83", 3), ("1C21", 4), ("1C178", 4),
    ("1C179", 4), ("1C180", 4), ("1R165", 2), ("1U184", 0), ("1C186", 4), ("1C151", 4),
    ("1U153", 3), ("1R127", 1), ("1C139", 4), ("1U231", 1), ("1R237", 0), ("1C266", 4),
    ("1C271", 4), ("1C252", 2), ("1U319", 1), ("1U326", 1), ("1U337", 1), ("1U344", 1),
    ("1U349", 1), ("1U352", 1), ("3U118", 1), ("1U360", 1), ("1U362", 1), ("11U230", 3),
    ("0TF2", -1),
]

# ID -> picture path relative to the program folder (the default image library), and the frame
# colour of the picture drawn for it.
PICTURES = [
    ("1R1", "pictures/fotr/1R1.jpg", "#b8860b"),
    ("1R290", "pictures/fotr/1R290.jpg", "#3b7d3b"),
    ("1R364", "pictures/fotr/1R364.jpg", "#707a8a"),
    ("1R165", "pictures/fotr/1R165.jpg", "#5a2e1c"),
    ("4R292", "pictures/ttt/4R292.jpg", "#2e5e8c"),
    ("11U235", "pictures/11U235.jpg", "#8c2e2e"),
]

# A Fellowship block deck that the sample supports (ID, copies): used to check the data.
SAMPLE_DECK_FP = [
    ("1R364", 2), ("1R89", 2), ("1R50", 2), ("1R13", 2), ("1U311", 1), ("1C303", 2),
    ("1C306", 2), ("1C7", 4), ("1C299", 4), ("1C9", 3), ("1C116", 3), ("1C21", 3)]
SAMPLE_DECK_SHADOW = [
    ("1C178", 4), ("1C179", 4), ("1C180", 4), ("1R165", 2), ("1C186", 4), ("1C151", 4),
    ("1U153", 2), ("1C266", 3), ("1C271", 3)]

# --------------------------------------------------------------------------------------------
# Building and checking the lines.


def ascii_fold(text):
    text = (text.replace("œ", "oe").replace("Œ", "OE").replace("æ", "ae").replace("Æ", "AE")
            .replace("•", ""))
    return unicodedata.normalize("NFKD", text).encode("ascii", "ignore").decode("ascii")


def join_list(text):
    return "\\".join(text.split()) if text else ""


def type_lines(c):
    typ, cult = c["typ"], c["cult"]
    if c["tlvo"] is not None:
        return c["tlvo"], c["tlvf"]
    if typ == "ONERING":
        return "The One Ring", "L'Anneau Unique"
    if typ == "SITE":
        blk = {4: ("War of the Ring", "Guerre de l'Anneau"), 5: ("Hunters", "Chasseurs")}
        name = blk.get(c["block"], ("", ""))
        return "Site - " + name[0], "Site - " + name[1]
    m = re.fullmatch(r"(SITE[TR]?)(\d)", typ)
    if m:
        path = PATH_NAME[m.group(1)]
        return ("Site %s - %s" % (m.group(2), path[0]), "Site %s - %s" % (m.group(2), path[1]))
    tvo, tvf = TYPE_NAME[typ]
    cvo, cvf = CULT_NAME.get(cult, ("", ""))
    subs = [SUBTYPE_NAME[s] for s in c["st"].split() if s in SUBTYPE_NAME]
    vo = (cvo + " " + tvo).strip()
    vf = tvf + (" " + cvf if cvf else "")
    if subs:
        vo += " - " + ", ".join(s[0] for s in subs)
        vf += " - " + ", ".join(s[1] for s in subs)
    return vo, vf


def fields_of(c, title_groups, store_id):
    tlvo, tlvf = type_lines(c)
    flags = [""] * 7
    for letter in c["flags"]:
        flags[FLAG_FIELD[letter] - 10] = "X"
    apprentice = c["apprentice"]
    if apprentice is None:
        apprentice = ascii_fold(c["title"] + (", " + c["sub"] if c["sub"] else ""))
    f = [c["id"], str(c["block"]), str(c["serie"]), c["rar"], str(c["number"]),
         "•" if c["uniq"] else "", c["title"], c["sub"], c["title_vf"], c["sub_vf"]]
    f += flags
    f += [c["side"], c["typ"], join_list(c["st"]), str(title_groups[c["title"]]), c["cult"],
          tlvo, tlvf, c["cost"], c["strength"], c["vit"], c["sig"], c["strb"], c["vitb"],
          c["resb"], c["kw"], join_list(c["ph"]), c["vo"], c["evo"], c["vf"], c["evf"],
          join_list(c["ab"]), apprentice, str(store_id)]
    assert len(f) == 40, c["id"]
    return f


def validate(c):
    where = c["id"]
    assert c["side"] in SIDES, where
    assert c["typ"] in TYPES, where
    assert c["rar"] in RARITIES, where
    assert c["sig"] in SIGNETS, where
    if c["check"]:
        assert c["cult"] in CULTURES, where
        for s in c["st"].split():
            assert s in SUBTYPES, (where, s)
        for k in c["kw"].split("/") if c["kw"] else []:
            assert k in KEYWORDS, (where, k)
    for p in c["ph"].split():
        assert p in PHASES, (where, p)
    for a in c["ab"].split():
        assert a in ABILITIES, (where, a)
    for key in ("vo", "vf", "evo", "evf"):
        text = c[key]
        for tag in re.findall(r"\[([^\]]*)\]", text):
            assert tag.upper() in MARKUP_TAGS or tag in ("Tengwar", "Ara"), (where, tag)
        assert text.count("[") == text.count("]"), (where, key)
    sites = c["typ"].startswith("SITE")
    assert sites == (c["cult"] == "Sites"), where
    if c["typ"].startswith("SITE") and c["typ"] != "SITE":
        expected = {"SITE": 1, "SITET": 2, "SITER": 3}[re.sub(r"\d", "", c["typ"])]
        assert c["block"] == expected, where
    if c["typ"] == "SITE":
        assert c["block"] in (4, 5), where


def build_lines():
    ids = [c["id"] for c in CARDS]
    assert len(ids) == len(set(ids)), "duplicate IDs"
    title_groups = {}
    for c in CARDS:
        validate(c)
        title_groups.setdefault(c["title"], len(title_groups) + 1)
    lines = ["\t".join(FIELD_NAMES)]
    rows = []
    for i, c in enumerate(CARDS):
        rows.append(fields_of(c, title_groups, 50001 + i))
    for f in rows:
        for value in f:
            assert not re.search(r"[\t\r\n]", value)
            assert value == value.strip(), (f[0], value)
    lines += ["\t".join(f) for f in rows]
    return lines, rows


def broken_lines(rows):
    """The header, one good card and the broken lines: a test fixture, not part of the sample."""
    # The broken lines reuse the last card of the Fellowship block as material.
    donor = next(f for f in rows if f[0] == "1C299")
    lines = ["\t".join(FIELD_NAMES), "\t".join(donor)]
    for cid, title, damage in BROKEN:
        f = list(donor)
        f[0], f[6], f[38] = cid, title, title
        lines.append("\t".join(damage(f)))
    return lines


def coverage_report(rows):
    """Prints what the sample covers; fails when a required value is missing."""
    by = {name: i for i, name in enumerate(FIELD_NAMES)}
    col = lambda name: [r[by[name]] for r in rows]
    missing = []

    def need(label, wanted, present):
        lost = [w for w in wanted if w not in present]
        if lost:
            missing.append("%s: %s" % (label, lost))

    need("types", TYPES, set(col("CardType")))
    need("cultures", CULTURES, set(col("Culture")))
    need("sides", SIDES, set(col("Side")))
    need("blocks", ["0", "1", "2", "3", "4", "5", "50", "51", "52", "53"], set(col("Block")))
    need("rarities", RARITIES, set(col("Rarity")))
    need("signets", SIGNETS, set(col("Signet")))
    need("keywords", KEYWORDS, {k for v in col("Keywords") for k in v.split("/")})
    need("phases", PHASES, {p for v in col("Phases") for p in v.split("\\")})
    need("subtypes", SUBTYPES, {s for v in col("SubTypes") for s in v.split("\\")})
    used_abilities = {a for v in col("Abilities") for a in v.split("\\") if a}
    need("ability categories", range(17), {ABILITY_CATEGORY[a] for a in used_abilities
                                           if a in ABILITY_CATEGORY})
    texts = " ".join(col("GameTextVO") + col("GameTextVF") + col("ErratumVO")
                     + col("ErratumVF"))
    need("markup tags", MARKUP_TAGS, {t.upper() for t in re.findall(r"\[([^\]]*)\]", texts)})
    for i in range(10, 17):
        need("flag " + FIELD_NAMES[i], ["X"], set(col(FIELD_NAMES[i])))
    need("P rarity in set 0 and in another set", ["0", "other"],
         {("0" if r[by["Serie"]] == "0" else "other") for r in rows if r[by["Rarity"]] == "P"})
    need("costs", ["X", "-"], set(col("Cost")))
    need("errata markers",
         ["Erratum[head]", "Clarification[head]", "Correction[head]", "Eclaircissement[head]"],
         {m for t in col("ErratumVO") + col("ErratumVF") for m in
          re.findall(r"(?:Erratum|Clarification|Correction|Eclaircissement)\[head\]", t)})
    need("ID ending in a letter", [True], {r[0][-1].isalpha() for r in rows})
    need("empty French game text", [True], {r[by["GameTextVF"]] == "" for r in rows})
    need("lower-case tags", [True], {bool(re.search(r"\[[a-z]+\]", texts))})
    need("unknown tag", [True], {"[Tengwar]" in texts})
    need("multi sub-types", [True], {"\\" in v for v in col("SubTypes")})
    french = "".join(col("TitleVF") + col("SubtitleVF"))
    need("French letters", list("éèêàçœŒæ"), set(french))
    gollum_sides = {r[by["Side"]] for r in rows if r[by["Culture"]] == "Gollum"}
    need("Gollum sides", ["FP", "S"], gollum_sides)
    nsites = sum(1 for r in rows if r[by["CardType"]] == "SITE")
    if nsites < 9:
        missing.append("only %d unnumbered sites" % nsites)
    reprints = {}
    for r in rows:
        reprints.setdefault(r[by["TitleGroup"]], set()).add(r[by["Serie"]])
    if not any(len(s) > 1 for s in reprints.values()):
        missing.append("no reprint across sets")

    def deck_side(side):
        return [r for r in rows if r[by["Side"]] == side and r[by["Block"]] in ("1", "2", "3")
                and r[by["CardType"]] not in ("RINGBEARER", "ONERING", "")]
    for side in ("FP", "S"):
        cards = deck_side(side)
        if len(cards) < 20 or sum(1 for r in cards if r[by["Unicity"]] == "") < 4:
            missing.append("too few %s cards in blocks 1-3" % side)

    # The sample deck must pass the Fellowship block rules.
    index = {r[0]: r for r in rows}
    for name, deck, side in (("FP", SAMPLE_DECK_FP, "FP"), ("Shadow", SAMPLE_DECK_SHADOW, "S")):
        if sum(q for _, q in deck) != 30:
            missing.append("sample %s deck is not 30 cards" % name)
        for cid, q in deck:
            r = index[cid]
            if r[by["Block"]] != "1" or r[by["Side"]] != side or r[by["NotLegal"]] or q > 4:
                missing.append("sample deck card %s" % cid)

    print("cards: %d (%d distinct title groups)" % (len(rows), len(reprints)))
    print("abilities used: %d of %d" % (len(used_abilities), len(ABILITIES)))
    print("unnumbered sites: %d" % nsites)
    print("FP / Shadow cards in blocks 1-3: %d / %d" % (len(deck_side("FP")),
                                                         len(deck_side("S"))))
    if missing:
        print("MISSING:\n  " + "\n  ".join(missing))
        return False
    print("coverage complete")
    return True


def write_cp1252(path, lines):
    data = "".join(line + "\r\n" for line in lines).encode("cp1252", errors="strict")
    assert data.decode("cp1252").encode("cp1252") == data
    with open(path, "wb") as f:
        f.write(data)


def draw_pictures(rows):
    by_id = {r[0]: r for r in rows}
    for cid, rel, colour in PICTURES:
        r = by_id[cid]
        path = os.path.join(HERE, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        title, sub = r[6], r[7]
        subprocess.run(
            ["convert", "-size", "250x350", "xc:" + colour,
             "-fill", "#f4ecd8", "-draw", "roundrectangle 12,12 237,337 10,10",
             "-fill", colour, "-draw", "rectangle 24,70 225,230",
             "-fill", "#222222", "-font", "Helvetica-Bold", "-pointsize", "17",
             "-gravity", "north", "-annotate", "+0+24", title,
             "-font", "Helvetica", "-pointsize", "12", "-annotate", "+0+46", sub,
             "-font", "Helvetica-Oblique", "-annotate", "+0+244", r[22],
             "-font", "Helvetica", "-pointsize", "13", "-gravity", "south", "-annotate", "+0+24",
             cid,
             "-strip", "-quality", "70", path],
            check=True)


def main():
    lines, rows = build_lines()
    ok = coverage_report(rows)
    write_cp1252(os.path.join(HERE, "cards.tsv"), lines)
    write_cp1252(os.path.join(HERE, "..", "tests", "data", "catalogue", "broken-lines.tsv"),
                 broken_lines(rows))
    known = {r[0] for r in rows}
    for cid, _ in COLLECTION:
        assert cid in known, cid
    write_cp1252(os.path.join(HERE, "Collection.txt"),
                 ["%s\t%d" % (cid, q) for cid, q in COLLECTION])
    write_cp1252(os.path.join(HERE, "CardImages.txt"),
                 ["%s\t%s" % (cid, rel) for cid, rel, _ in PICTURES])
    if "--pictures" in sys.argv:
        draw_pictures(rows)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
