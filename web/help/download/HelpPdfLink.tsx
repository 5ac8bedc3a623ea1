import { Download } from "lucide-react";
import type { HelpPdf } from "@/help/content/helpTopic";
import { downloadHelpPdf } from "./downloadHelpPdf";

export function HelpPdfLink({ pdf, className }: { pdf: HelpPdf; className?: string }) {
  return (
    <a
      href={pdf.mediaKey}
      download={pdf.fileName}
      aria-label={pdf.ariaLabel}
      className={className}
      onClick={(event) => {
        event.preventDefault();
        void downloadHelpPdf(pdf);
      }}
    >
      <Download aria-hidden size={18} />
      {pdf.label}
    </a>
  );
}
