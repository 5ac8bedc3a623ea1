import { TriangleAlert } from "lucide-react";
import { Card } from "@/frame/controls/Card";
import { Keycap } from "@/frame/controls/Keycap";
import type { Block, GeneralTopic, ListItem, Table, Tile } from "@/help/content/generalTopic";
import styles from "./panel.module.css";
import { TopicFrame } from "./TopicFrame";

export function GeneralHelpSection({ topic }: { topic: GeneralTopic }) {
  return (
    <TopicFrame id={topic.id} heading={topic.heading ?? topic.label}>
      {topic.blocks.map((block, index) => (
        <BlockView key={index} block={block} />
      ))}
    </TopicFrame>
  );
}

function BlockView({ block }: { block: Block }) {
  switch (block.kind) {
    case "paragraph":
      return <p className={styles.lines}>{block.text}</p>;
    case "bullets":
    case "steps": {
      const List = block.kind === "steps" ? "ol" : "ul";
      return (
        <List className={styles.list}>
          {block.items.map((item, index) => (
            <Item key={index} item={item} />
          ))}
        </List>
      );
    }
    case "issues":
      return (
        <ul aria-label="Known issues list" className={styles.issues}>
          {block.items.map((text) => (
            <li key={text}>
              <TriangleAlert aria-hidden size={18} />
              {text}
            </li>
          ))}
        </ul>
      );
    case "tip":
      return (
        <p className={styles.note}>
          <strong>Tip:</strong> {block.text}
        </p>
      );
    case "card":
      return (
        <Card className={styles.stack}>
          <h4>{block.title}</h4>
          <BlockView block={block.content} />
        </Card>
      );
    case "tiles":
      return (
        <div className={styles.tiles}>
          {block.tiles.map((tile) => (
            <TileView key={tile.title} {...tile} />
          ))}
        </div>
      );
    case "table":
      return <TableView {...block} />;
  }
}

function Item({ item }: { item: ListItem }) {
  if (typeof item === "string") return <li>{item}</li>;
  return (
    <li>
      <strong>{item.lead}</strong> {item.text}
    </li>
  );
}

function TileView({ title, description, control, iconBorderColor }: Tile) {
  return (
    <Card className={styles.stack}>
      <h4>
        {iconBorderColor && (
          <span className={styles.ring} style={{ borderColor: iconBorderColor }} />
        )}
        {title}
      </h4>
      <p>{description}</p>
      {control && (
        <p className={styles.aside}>
          <i>{control}</i>
        </p>
      )}
    </Card>
  );
}

function TableView({ caption, columns, rows }: Table) {
  return (
    <table className="data-table">
      <caption className="sr-only">{caption}</caption>
      <thead>
        <tr>
          {columns.map((name) => (
            <th key={name} scope="col">
              {name}
            </th>
          ))}
        </tr>
      </thead>
      <tbody>
        {rows.map((row) => (
          <tr key={row.join()}>
            {columns.map((name, index) => (
              <td key={name}>{name === "Shortcut" ? <Keycap>{row[index]}</Keycap> : row[index]}</td>
            ))}
          </tr>
        ))}
      </tbody>
    </table>
  );
}
