// Prints the fixed numbers the color tests hold, from the Material color utilities
// (the version pinned in package.json), as rows to paste into the tests' tables:
//   npm install && npm run material -- hct|tones|schemes
import {
    Cam16,
    Hct,
    MaterialDynamicColors as roles,
    SchemeTonalSpot,
    TonalPalette,
    argbFromHex,
    hexFromArgb,
} from '@material/material-color-utilities';

const code = (argb) => hexFromArgb(argb).slice(1).toUpperCase();
const quoted = (text) => `"${text}"`;
const number = (value) => value.toFixed(4);

// Grays, near-black, near-white, saturated primaries and everyday colors.
const colors = [
    '000000', 'FFFFFF', '808080', '777777', '010101', '0A0502', 'FEFEFE', 'FFFDF8',
    'FF0000', '00FF00', '0000FF', 'FFFF00', '00FFFF', 'FF00FF', '6750A4', '3366FF',
    'E54C00', 'FFD940', 'B33300', 'FFBE82', '0B6E4F', '1A1A2E', 'F4E1D2', '7D5A50',
    'C71585', '9ACD32', 'DCDC00', '4682B4',
];

// The preview roles in the order of the role table, and the scheme role each shows.
const previewRoles = [
    ['BODY0', roles.surface],
    ['HEADER0', roles.onSurface],
    ['TABLEHEADER0', roles.primary],
    ['TABLELINK0', roles.secondaryContainer],
    ['TABLEBODY0', roles.surfaceContainerLowest],
    ['TABLEHEADERTEXT0', roles.onPrimary],
    ['LINKTEXT0', roles.onSecondaryContainer],
    ['TABLEBODYCAPTION0', roles.tertiary],
    ['TABLEBODYTEXT0', roles.onSurface],
];
const seeds = [
    '6750A4', '0000FF', 'FF0000', '00FF00', 'FFFF00', '00FFFF', 'FF00FF', '000000',
    'FFFFFF', '808080', '3366FF', 'E54C00', 'FFD940', 'B33300', '0B6E4F', '1A1A2E',
    'F4E1D2', '7D5A50', 'C71585', '9ACD32', 'DCDC00', '4682B4',
];
const levels = [-1, 0, 0.5, 1];

const sections = {
    // color, CAM16 J C h Q M s, HCT hue chroma tone
    hct() {
        for (const color of colors) {
            const cam = Cam16.fromInt(argbFromHex(color));
            const hct = Hct.fromInt(argbFromHex(color));
            const values = [cam.j, cam.chroma, cam.hue, cam.q, cam.m, cam.s, hct.hue, hct.chroma,
                            hct.tone];
            console.log(`{${quoted(color)}, {${values.map(number).join(', ')}}},`);
        }
    },
    // color, its palette at tones 0, 10, ..., 90, 95, 99, 100
    tones() {
        const tones = [0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 95, 99, 100];
        for (const color of colors) {
            const palette = TonalPalette.fromInt(argbFromHex(color));
            const codes = tones.map((tone) => quoted(code(palette.tone(tone))));
            console.log(`{${quoted(color)}, {${codes.join(', ')}}},`);
        }
    },
    // seed, level, dark, the nine role codes
    schemes() {
        for (const seed of seeds) {
            for (const level of levels) {
                for (const dark of [false, true]) {
                    const scheme = new SchemeTonalSpot(Hct.fromInt(argbFromHex(seed)), dark, level);
                    const codes = previewRoles.map(([, role]) => quoted(code(role.getArgb(scheme))));
                    console.log(`{${quoted(seed)}, ${level}, ${dark}, {${codes.join(', ')}}},`);
                }
            }
        }
    },
};

const section = sections[process.argv[2]];
if (!section) {
    console.error(`usage: material.mjs ${Object.keys(sections).join('|')}`);
    process.exit(2);
}
section();
