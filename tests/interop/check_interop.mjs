// Reads what the program writes with readers that share no code with it:
// ase-utils for swatch exchange files, Sass for SCSS (and CSS), PostCSS for the
// CSS rules, Ajv with the design tokens format's schema for colors and Style
// Dictionary for design tokens, Tailwind's compiler for themes and the themes of
// scales, culori for the "Copy as" texts and the OKLCH values of the themes.
// Usage: node check_interop.mjs WRITER FOLDER PACKAGES
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

const [writer, folder, packages] = process.argv.slice(2);
if (!existsSync(path.join(packages, 'node_modules', '@tailwindcss', 'node'))) {
  console.log(`the npm packages are missing in ${packages}: run tools/install-deps`);
  process.exit(77);
}
const require = createRequire(path.join(packages, 'package.json'));
const ase = require('ase-utils');
const sass = require('sass');
const postcss = require('postcss');
const culori = require('culori');
const Ajv = require('ajv');
const { default: StyleDictionary } = await import(require.resolve('style-dictionary'));

mkdirSync(folder, { recursive: true });
execFileSync(writer, [folder], { stdio: 'inherit' });
const file = (name) => path.join(folder, name);
const text = (name) => readFileSync(file(name), 'utf8');
const expected = JSON.parse(text('expected.json'));

let passed = 0;
let failed = 0;
function check(what, condition, detail = '') {
  if (condition) {
    passed++;
  } else {
    failed++;
    console.log(`FAIL ${what}${detail ? ': ' + detail : ''}`);
  }
}
const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);
const hexOf = (unit) =>
  '#' + unit.map((v) => Math.round(v * 255).toString(16).padStart(2, '0')).join('');
const identifier = /^[\p{Ll}\p{Lo}\p{N}-]+$/u;

// Swatch exchange: one group a palette, named like it, RGB colors named like
// them. (ase-utils cannot read a group end block before another block, so
// each palette is read from a file of its own.)
expected.palettes.forEach((palette, i) => {
  const read = ase.decode(readFileSync(file(`palette-${i}.ase`)));
  check(`ase ${i} version`, read.version === '1.0', read.version);
  check(`ase ${i} one group`, read.groups.length === 1);
  const group = read.groups[0] ?? { colors: [] };
  check(`ase ${i} group name`, group.name === palette.name, group.name);
  const colors = group.colors.map((c) => [c.name, hexOf(c.color)]);
  check(`ase ${i} colors`, same(colors, palette.colors.map((c) => [c.name, c.hex])),
        JSON.stringify(colors));
  check(`ase ${i} RGB global`, group.colors.every((c) => c.model === 'RGB' && c.type === 'global'));
});
{
  const read = ase.decode(readFileSync(file('scheme.ase')));
  check('ase scheme', read.groups.length === 1 && read.groups[0].name === expected.scheme[0].name &&
        same(read.groups[0].colors.map((c) => hexOf(c.color)),
             expected.scheme[0].colors.map((c) => c.hex)));
}

// CSS: one rule a palette, its selector one class, only custom properties
// with the palette's colors in order; the hostile name adds no rule.
function customProperties(rule) {
  return rule.nodes.filter((n) => n.type === 'decl');
}
{
  const css = text('palettes.css');
  const root = postcss.parse(css);
  const rules = root.nodes.filter((n) => n.type === 'rule');
  check('css: one rule a palette', rules.length === expected.palettes.length, `${rules.length}`);
  check('css: nothing but rules', root.nodes.every((n) => n.type === 'rule'));
  const selectors = rules.map((r) => r.selector);
  check('css: each selector one class',
        selectors.every((s) => s.startsWith('.') && identifier.test(s.slice(1))),
        selectors.join(' '));
  check('css: classes unique', new Set(selectors).size === selectors.length);
  check('css: no body rule', !root.toString().includes('body{') &&
        !selectors.some((s) => /body\s*$|^body/.test(s)));
  rules.forEach((rule, i) => {
    const declarations = customProperties(rule);
    check(`css rule ${i} properties`, declarations.every((d) => /^--[\p{Ll}\p{Lo}\p{N}-]+$/u.test(d.prop)),
          declarations.map((d) => d.prop).join(' '));
    check(`css rule ${i} unique properties`,
          new Set(declarations.map((d) => d.prop)).size === declarations.length);
    check(`css rule ${i} values`, same(declarations.map((d) => d.value),
                                       expected.palettes[i].colors.map((c) => c.hex)));
  });
  // Sass reads it as plain CSS too.
  const compiled = sass.compileString(css, { syntax: 'css' }).css;
  check('css: sass keeps every rule',
        postcss.parse(compiled).nodes.filter((n) => n.type === 'rule').length === rules.length);

  const scheme = postcss.parse(text('scheme.css'));
  check('css scheme: one :root rule',
        scheme.nodes.length === 1 && scheme.nodes[0].selector === ':root');
  check('css scheme values', same(customProperties(scheme.nodes[0]).map((d) => d.value),
                                  expected.scheme[0].colors.map((c) => c.hex)));
}

// SCSS: the compiler reads every variable with its value, in order.
function scssVariables(name) {
  const css = sass.compileString(
    `@use "sass:meta"; @use "${name}" as m;\n` +
      `.v { @each $name, $value in meta.module-variables("m") { --#{$name}: #{$value}; } }`,
    { loadPaths: [folder] }).css;
  const rule = postcss.parse(css).nodes.find((n) => n.type === 'rule');
  return customProperties(rule).map((d) => d.value);
}
check('scss palettes', same(scssVariables('palettes'),
                            expected.palettes.flatMap((p) => p.colors.map((c) => c.hex))),
      JSON.stringify(scssVariables('palettes')));
check('scss scheme', same(scssVariables('scheme'), expected.scheme[0].colors.map((c) => c.hex)));

// Design tokens: groups of color tokens whose $value is the 2025.10 object
// (sRGB components 0..1 beside the hex code), valid by the format's schema for
// colors, and read by Style Dictionary; the second form holds hex strings.
function tokenValues(name, valueOf) {
  const tokens = JSON.parse(text(name));
  const groups = Object.entries(tokens);
  check(`${name}: one group a palette`, groups.length === expected.palettes.length);
  groups.forEach(([groupName, group], i) => {
    check(`${name} group ${i} name`, !groupName.startsWith('$') && !/[{}.]/.test(groupName), groupName);
    const values = Object.entries(group).filter(([key]) => !key.startsWith('$'))
      .map(([, token]) => (token.$type ?? group.$type) === 'color' ? valueOf(token.$value) : null);
    check(`${name} group ${i}`, same(values, expected.palettes[i].colors.map((c) => c.hex)),
          JSON.stringify(values));
  });
  return tokens;
}
{
  const objectHex = (value) => {
    const ok = value && value.colorSpace === 'srgb' && value.alpha === 1 &&
      value.components.length === 3 && hexOf(value.components) === value.hex;
    return ok ? value.hex : `bad ${JSON.stringify(value)}`;
  };
  const tokens = tokenValues('palettes.tokens.json', objectHex);
  tokenValues('palettes.hex-strings.tokens.json', (value) => value);
  const validate = new Ajv({ allErrors: true, strict: false }).compile(
    JSON.parse(readFileSync(new URL('design-tokens-color.schema.json', import.meta.url), 'utf8')));
  for (const name of ['palettes.tokens.json', 'scheme.tokens.json'])
    check(`${name} valid by the color tokens schema`, validate(JSON.parse(text(name))),
          JSON.stringify(validate.errors));
  // The schema is no check that cannot fail: hex strings are not its values.
  check('hex strings are not 2025.10 color values',
        !validate(JSON.parse(text('palettes.hex-strings.tokens.json'))));

  for (const name of ['palettes.tokens.json', 'palettes.hex-strings.tokens.json']) {
    const dictionary = new StyleDictionary({
      source: [file(name)], log: { verbosity: 'silent', warnings: 'disabled' },
      platforms: { css: { transformGroup: 'css' } } });
    const read = (await dictionary.getPlatformTokens('css')).allTokens.map((t) => t.$value ?? t.value);
    check(`style dictionary reads ${name}`,
          same(read, expected.palettes.flatMap((p) => p.colors.map((c) => c.hex))),
          JSON.stringify(read));
  }
  check('tokens file has as many groups as palettes', Object.keys(tokens).length === expected.palettes.length);
}

// Tailwind: its own compiler takes the theme, and a step's utility class has
// the step's color.
{
  const { compile } = require('@tailwindcss/node');
  const themeOf = async (name, candidates) =>
    (await compile(`@import "tailwindcss";\n${text(name)}`, { base: packages, onDependency: () => {} }))
      .build(candidates);
  const steps = expected.steps[0];
  const css = await themeOf('steps.tailwind.css', steps.colors.map((c) => `bg-brand-${c.name}`));
  const root = postcss.parse(css);
  const variables = new Map();
  root.walkDecls(/^--color-brand-/, (d) => variables.set(d.prop, d.value));
  const classes = new Map();
  root.walkRules(/^\.bg-brand-/, (rule) => rule.walkDecls('background-color', (d) => classes.set(rule.selector, d.value)));
  for (const color of steps.colors) {
    const value = classes.get(`.bg-brand-${color.name}`);
    const resolved = value && value.startsWith('var(') ? variables.get(value.slice(4, -1)) : value;
    check(`tailwind bg-brand-${color.name}`, resolved === color.hex, `${value} -> ${resolved}`);
  }
  // The palettes' theme: every color variable it declares gives its utility
  // class that color, in the palettes' order.
  const declared = [];
  postcss.parse(text('palettes.tailwind.css')).walkDecls(/^--color-/, (d) => declared.push([d.prop.slice(8), d.value]));
  check('tailwind palettes theme values', same(declared.map(([, v]) => v),
        expected.palettes.flatMap((p) => p.colors.map((c) => c.hex))), JSON.stringify(declared));
  const compiled = postcss.parse(await themeOf('palettes.tailwind.css', declared.map(([n]) => `bg-${n}`)));
  const compiledVariables = new Map();
  compiled.walkDecls(/^--color-/, (d) => compiledVariables.set(d.prop, d.value));
  for (const [name, value] of declared)
    check(`tailwind --color-${name}`, compiledVariables.get(`--color-${name}`) === value);
}

// Scales. Tailwind's own compiler takes the theme, and each step's utility
// class (bg-<scale>-<step>) has the step's color, its OKLCH value read back by
// culori; the custom properties hold the steps in order; Sass reads each map
// by its number keys.
{
  const { compile } = require('@tailwindcss/node');
  const candidates = expected.scales.flatMap((s) => s.colors.map((c) => `bg-${s.identifier}-${c.name}`));
  const compiler = await compile(`@import "tailwindcss";\n${text('scales-theme.css')}`,
                                 { base: packages, onDependency: () => {} });
  const root = postcss.parse(compiler.build(candidates));
  const variables = new Map();
  root.walkDecls(/^--color-/, (d) => variables.set(d.prop, d.value));
  const classes = new Map();
  root.walkRules(/^\.bg-/, (rule) =>
    rule.walkDecls('background-color', (d) => classes.set(rule.selector, d.value)));
  for (const scale of expected.scales)
    for (const color of scale.colors) {
      const name = `bg-${scale.identifier}-${color.name}`;
      const value = classes.get(`.${name}`);
      const resolved = value?.startsWith('var(') ? variables.get(value.slice(4, -1)) : value;
      const parsed = resolved && culori.parse(resolved);
      const hex = parsed && culori.formatHex(parsed);
      check(`tailwind ${name}`, hex === color.hex, `${value} -> ${resolved} -> ${hex}`);
    }

  const properties = postcss.parse(text('scales-properties.css'));
  check('scale properties: one :root rule',
        properties.nodes.length === 1 && properties.nodes[0].selector === ':root');
  const declared = customProperties(properties.nodes[0]).map((d) => [d.prop, d.value]);
  const wanted = expected.scales.flatMap((s) =>
    s.colors.map((c) => [`--${s.identifier}-${c.name}`, c.hex]));
  check('scale properties', same(declared, wanted), JSON.stringify(declared));

  const lookups = expected.scales.flatMap((s) =>
    s.colors.map((c) => `--${s.identifier}-${c.name}: #{map.get(m.$${s.identifier}, ${c.name})};`));
  const maps = sass.compileString(
    `@use "sass:map"; @use "scales-maps" as m;\n.v { ${lookups.join(' ')} }`,
    { loadPaths: [folder] }).css;
  const looked = customProperties(postcss.parse(maps).nodes[0]).map((d) => [d.prop, d.value]);
  check('scss maps', same(looked, wanted), JSON.stringify(looked));
}

// The preview's light and dark sets. The style sheet is read in each color
// scheme as a browser would: the ":root" rules at the top level always apply,
// those inside "@media (prefers-color-scheme: dark)" only in the dark one, the
// later declaration winning. Each role's property resolves to its light value
// in the light scheme and to its dark value in the dark one.
function resolvedProperties(root, scheme) {
  const values = new Map();
  const applies = (node) => {
    for (let parent = node.parent; parent && parent.type !== 'root'; parent = parent.parent) {
      if (parent.type !== 'atrule')
        continue;
      if (parent.name === 'media' && /^\(\s*prefers-color-scheme:\s*dark\s*\)$/.test(parent.params))
        return scheme === 'dark';
      if (parent.name === 'media' && /^\(\s*prefers-color-scheme:\s*light\s*\)$/.test(parent.params))
        return scheme === 'light';
      if (parent.name !== 'layer')
        return false;
    }
    return true;
  };
  root.walkRules((rule) => {
    if (!rule.selectors.some((s) => s === ':root') || !applies(rule))
      return;
    rule.each((d) => { if (d.type === 'decl') values.set(d.prop, d.value); });
  });
  return values;
}
{
  const [light, dark] = expected.lightDark;
  check('light and dark palettes', light.name === 'light' && dark.name === 'dark');
  const root = postcss.parse(text('scheme-dark.css'));
  const inLight = resolvedProperties(root, 'light');
  const inDark = resolvedProperties(root, 'dark');
  check('css both schemes: the page takes both', inLight.get('color-scheme') === 'light dark',
        inLight.get('color-scheme'));
  const roles = [...inLight.keys()].filter((p) => p.startsWith('--'));
  check('css both schemes: a property a role', roles.length === light.colors.length, roles.join(' '));
  check('css both schemes: light values', same(roles.map((p) => inLight.get(p)),
                                               light.colors.map((c) => c.hex)));
  check('css both schemes: dark values', same(roles.map((p) => inDark.get(p)),
                                              dark.colors.map((c) => c.hex)),
        JSON.stringify(roles.map((p) => inDark.get(p))));
  // The check can fail: the light scheme never sees a dark value.
  check('css both schemes: the sets differ', roles.every((p) => inLight.get(p) !== inDark.get(p)));

  // SCSS: the two maps, read by the compiler.
  const maps = sass.compileString(
    '@use "scheme-dark" as m;\n' +
      '.light { @each $name, $value in m.$light { --#{$name}: #{$value}; } }\n' +
      '.dark { @each $name, $value in m.$dark { --#{$name}: #{$value}; } }',
    { loadPaths: [folder] }).css;
  const mapRules = postcss.parse(maps).nodes.filter((n) => n.type === 'rule');
  check('scss maps', same(mapRules.map((r) => customProperties(r).map((d) => d.value)),
                          [light.colors.map((c) => c.hex), dark.colors.map((c) => c.hex)]),
        maps);
  check('scss maps: same keys', same(...mapRules.map((r) => customProperties(r).map((d) => d.prop))));

  // Tokens: the groups light and dark, valid by the schema, read by Style Dictionary.
  const tokens = JSON.parse(text('scheme-dark.tokens.json'));
  check('tokens: groups light and dark', same(Object.keys(tokens), ['light', 'dark']));
  const validate = new Ajv({ allErrors: true, strict: false }).compile(
    JSON.parse(readFileSync(new URL('design-tokens-color.schema.json', import.meta.url), 'utf8')));
  check('tokens light and dark valid by the schema', validate(tokens), JSON.stringify(validate.errors));
  const dictionary = new StyleDictionary({
    source: [file('scheme-dark.tokens.json')], log: { verbosity: 'silent', warnings: 'disabled' },
    platforms: { css: { transformGroup: 'css' } } });
  const read = (await dictionary.getPlatformTokens('css')).allTokens;
  for (const [group, palette] of [['light', light], ['dark', dark]])
    check(`style dictionary reads the ${group} group`,
          same(read.filter((t) => t.path[0] === group).map((t) => t.$value ?? t.value),
               palette.colors.map((c) => c.hex)));

  // Tailwind: compiled by its own compiler, each role's utility class takes
  // the role's variable, which is the light value in the light scheme and the
  // dark value in the dark one.
  const { compile } = require('@tailwindcss/node');
  const theme = text('scheme-dark.tailwind.css');
  const names = [];
  postcss.parse(theme).walkAtRules('theme', (rule) =>
    rule.walkDecls(/^--color-/, (d) => names.push(d.prop.slice(8))));
  check('tailwind: a variable a role', names.length === light.colors.length, names.join(' '));
  const compiled = postcss.parse((await compile(`@import "tailwindcss";\n${theme}`,
    { base: packages, onDependency: () => {} })).build(names.map((n) => `bg-${n}`)));
  const classes = new Map();
  compiled.walkRules(/^\.bg-/, (rule) =>
    rule.walkDecls('background-color', (d) => classes.set(rule.selector.slice(4), d.value)));
  const twLight = resolvedProperties(compiled, 'light');
  const twDark = resolvedProperties(compiled, 'dark');
  const resolve = (values, name) => {
    const value = classes.get(name) ?? '';
    return value.startsWith('var(') ? values.get(value.slice(4, -1)) : value;
  };
  check('tailwind light values', same(names.map((n) => resolve(twLight, n)),
                                      light.colors.map((c) => c.hex)),
        JSON.stringify(names.map((n) => [classes.get(n), resolve(twLight, n)])));
  check('tailwind dark values', same(names.map((n) => resolve(twDark, n)),
                                     dark.colors.map((c) => c.hex)),
        JSON.stringify(names.map((n) => resolve(twDark, n))));
}

// Copy as: each text parsed back gives the same sRGB color within rounding.
for (const { hex, texts } of expected.copyAs) {
  const want = culori.parse(hex);
  texts.forEach((t) => {
    const got = culori.rgb(culori.parse(t));
    const ok = got && ['r', 'g', 'b'].every(
      (k) => Math.abs(Math.round(Math.min(1, Math.max(0, got[k])) * 255) - Math.round(want[k] * 255)) <= 1);
    check(`copy as ${t}`, ok, `${hex} -> ${got ? culori.formatHex(got) : 'not parsed'}`);
  });
}

console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
