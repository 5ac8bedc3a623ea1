export type PdfColor = readonly [red: number, green: number, blue: number];

export const PdfPalette = {
  primary: [0.08, 0.2, 0.38],
  accent: [0.15, 0.45, 0.72],
  text: [0.1, 0.14, 0.2],
  muted: [0.36, 0.41, 0.48],
  border: [0.82, 0.84, 0.87],
  surface: [1, 1, 1],
  surfaceMuted: [0.96, 0.97, 0.98],
  primaryLight: [0.9, 0.94, 0.98],
  success: [0.04, 0.55, 0.28],
  successBg: [0.92, 0.98, 0.94],
  successBorder: [0.65, 0.86, 0.72],
  warningBg: [1, 0.97, 0.9],
  warningBorder: [0.95, 0.8, 0.45],
  error: [0.75, 0.12, 0.15],
  errorBg: [0.99, 0.93, 0.93],
  errorBorder: [0.93, 0.7, 0.7],
} as const satisfies Record<string, PdfColor>;

export interface BoxStyle {
  fill?: PdfColor;
  stroke?: PdfColor;
}

export const BOX_STYLES = {
  plain: { fill: PdfPalette.surface, stroke: PdfPalette.border },
  accent: { fill: PdfPalette.primaryLight, stroke: PdfPalette.accent },
  neutral: { fill: PdfPalette.surfaceMuted, stroke: PdfPalette.border },
  ok: { fill: PdfPalette.successBg, stroke: PdfPalette.successBorder },
  missing: { fill: PdfPalette.warningBg, stroke: PdfPalette.warningBorder },
  wrong: { fill: PdfPalette.errorBg, stroke: PdfPalette.errorBorder },
} satisfies Record<string, BoxStyle>;

export function pdfColorOperator(color: PdfColor, stroke = false): string {
  return `${color.join(" ")} ${stroke ? "RG" : "rg"}`;
}
