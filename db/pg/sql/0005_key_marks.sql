-- The server's part of the step of the same name, run just before it: the functions behind the
-- delete triggers that its "-- key mark: TABLE COLUMN" lines become on the server (one per key
-- column name). The portable step itself runs unchanged.
CREATE OR REPLACE FUNCTION wy_mark_deleted_bh() RETURNS trigger AS $$
BEGIN
  INSERT INTO Tb_SYS_KeyMark (TB, MK) VALUES (lower(TG_TABLE_NAME) || '.bh', OLD.bh)
    ON CONFLICT (TB) DO UPDATE SET MK = GREATEST(Tb_SYS_KeyMark.MK, excluded.MK);
  RETURN NULL;
END $$ LANGUAGE plpgsql;

CREATE OR REPLACE FUNCTION wy_mark_deleted_xh() RETURNS trigger AS $$
BEGIN
  INSERT INTO Tb_SYS_KeyMark (TB, MK) VALUES (lower(TG_TABLE_NAME) || '.xh', OLD.xh)
    ON CONFLICT (TB) DO UPDATE SET MK = GREATEST(Tb_SYS_KeyMark.MK, excluded.MK);
  RETURN NULL;
END $$ LANGUAGE plpgsql;
