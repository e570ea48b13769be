// Prints the rows of tests/colorspace/test_colorcore.cpp: OKLCH colors mapped
// into sRGB by color.js's CSS Color 4 gamut mapping ("css" method), as bytes,
// and CIELAB (D65) of a few sRGB colors. Run: npm install && npm run gamut
import Color from "colorjs.io";

const oklch = [
  [0.7, 0.3, 30], [0.5, 0.4, 145], [0.9, 0.25, 250], [0.3, 0.3, 300],
  [0.95, 0.1, 100], [0.62, 0.26, 29], [0.45, 0.32, 264], [0.8, 0.2, 200],
  [0.1, 0.2, 20], [0.99, 0.05, 60], [0.6, 0.0, 0], [0.55, 0.15, 120],
];
const hex = (c) => c.coords.map((v) => Math.round(Math.min(1, Math.max(0, v)) * 255)
    .toString(16).padStart(2, "0")).join("").toUpperCase();
for (const [l, c, h] of oklch) {
  const mapped = new Color("oklch", [l, c, h]).toGamut({ space: "srgb", method: "css" });
  console.log(`QTest::newRow("${l} ${c} ${h}") << ${l} << ${c} << ${h} << "${hex(mapped.to("srgb"))}";`);
}
for (const code of ["3366FF", "FFD940", "E54C00", "808080", "000000", "FFFFFF"]) {
  const lab = new Color("#" + code).to("lab-d65").coords.map((v) => v.toFixed(4));
  console.log(`QTest::newRow("${code}") << "${code}" << ${lab.join(" << ")};`);
}
