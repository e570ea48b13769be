// Prints the lightness targets and the relative chroma profile of the 50..950 scale:
// for each step, the mean OKLCH lightness and the mean of chroma over the 500 step's
// chroma, over the chromatic hues of Tailwind CSS v4's default palette.
//   node tailwind-steps.mjs [theme.css]
// The theme is by default that of the tailwindcss package tools/interop pins, which
// tools/install-deps installs: ../interop/node_modules/tailwindcss/theme.css.
import {readFileSync} from 'node:fs';
import {fileURLToPath} from 'node:url';

const hues = ['red', 'orange', 'amber', 'yellow', 'lime', 'green', 'emerald', 'teal', 'cyan',
              'sky', 'blue', 'indigo', 'violet', 'purple', 'fuchsia', 'pink', 'rose'];
const steps = [50, 100, 200, 300, 400, 500, 600, 700, 800, 900, 950];

const path = process.argv[2] ??
    fileURLToPath(new URL('../interop/node_modules/tailwindcss/theme.css', import.meta.url));
const theme = readFileSync(path, 'utf8');
const oklch = (hue, step) => {
    const match = theme.match(new RegExp(`--color-${hue}-${step}: oklch\\(([0-9.]+)% ([0-9.]+) `));
    if (!match)
        throw new Error(`no --color-${hue}-${step}`);
    return {lightness: Number(match[1]) / 100, chroma: Number(match[2])};
};
for (const step of steps) {
    let lightness = 0;
    let relativeChroma = 0;
    for (const hue of hues) {
        lightness += oklch(hue, step).lightness / hues.length;
        relativeChroma += oklch(hue, step).chroma / oklch(hue, 500).chroma / hues.length;
    }
    console.log(`${step}: lightness ${lightness.toFixed(4)}, chroma ${relativeChroma.toFixed(4)}`);
}
