-- The demonstration office's fee set-up: fee categories, standards for the management fee by
-- area (homes and shops), water and electricity by reading with tiers, their scopes, a summary
-- per month of 2026 and the management fees posted for every demonstration house for those
-- twelve months (paid up to September; a few houses owe from August).

INSERT INTO Tb_SYS_SFLB (BH, SFLB, LBBZ) VALUES
  (1, '物业服务', '物业管理费、电梯费等'),
  (2, '代收代缴', '水费、电费、燃气费'),
  (3, '有偿服务', '维修、清运等');

INSERT INTO Tb_SYS_KXLB (BH, KXMC, SFLB, BJ, FTBZ) VALUES
  (1, '物业管理费', '物业服务', 2, 0),
  (2, '水费', '代收代缴', 2, 0),
  (3, '电费', '代收代缴', 2, 0),
  (4, '维修费', '有偿服务', 2, 1);

INSERT INTO Tb_SYS_CYZY (BH, BZMC, KXLB, ZXRQ, JZRQ, SFDJ, JSBL1, BZDX, BZBZ, BJ, FTXS,
                         YL, DJ, YLZ1, DJZ1, YLZ2, DJZ2, YLZ3, DJZ3, YLZ4, DJZ4, YLZ5, DJZ5) VALUES
  (1, '住宅物业管理费', '物业管理费', '2026-01-01', '2026-12-31', 1.2, '建筑面积', '全部业主',
   '按建筑面积每月每平方米1.20元', 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (2, '商铺物业管理费', '物业管理费', '2026-01-01', '2026-12-31', 3.5, '建筑面积', '全部业主',
   '商铺按建筑面积每月每平方米3.50元', 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (3, '居民阶梯水价', '水费', '2026-01-01', '2026-12-31', 6.05, '抄表数字', '全部业主',
   '每月20吨以内3.10元，21至30吨4.15元，以上6.05元', 0, 1,
   20, 3.1, 30, 4.15, 0, 0, 0, 0, 0, 0, 0, 0),
  (4, '居民阶梯电价', '电费', '2026-01-01', '2026-12-31', 0.8283, '抄表数字', '全部业主',
   '每月180度以内0.5283元，181至350度0.5783元，以上0.8283元', 0, 1,
   180, 0.5283, 350, 0.5783, 0, 0, 0, 0, 0, 0, 0, 0);

-- Homes pay the home rate, shops the shop rate; everyone is metered for water and electricity.
INSERT INTO Tb_2_AZBZ (BZBH, FYH)
  SELECT CASE WHEN FYFX = '门面' THEN 2 ELSE 1 END, BH FROM Tb_FYXX WHERE XQBH IN (1, 2);
INSERT INTO Tb_2_AZBZ (BZBH, FYH) SELECT 3, BH FROM Tb_FYXX WHERE XQBH IN (1, 2);
INSERT INTO Tb_2_AZBZ (BZBH, FYH) SELECT 4, BH FROM Tb_FYXX WHERE XQBH IN (1, 2);

INSERT INTO Tb_2_SFRW (BH, RWBH, RWMC, SFQJ, JHQSRQ, JHJZRQ, SJJZRQ, RWRQ, DJR, RWZT, RWJD, ZKLB)
WITH RECURSIVE m(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM m WHERE i < 12)
SELECT i, CAST(i AS VARCHAR(4)), '2026年' || CAST(i AS VARCHAR(4)) || '月份物业管理费',
       '2026-' || CASE WHEN i < 10 THEN '0' ELSE '' END || CAST(i AS VARCHAR(4)) || '-01',
       '2026-' || CASE WHEN i < 10 THEN '0' ELSE '' END || CAST(i AS VARCHAR(4)) || '-01',
       '2026-' || CASE WHEN i < 10 THEN '0' ELSE '' END || CAST(i AS VARCHAR(4)) || '-28',
       '', '2026-' || CASE WHEN i < 10 THEN '0' ELSE '' END || CAST(i AS VARCHAR(4)) || '-01',
       '系统管理员', '新任务', '', '物业管理费'
FROM m;

INSERT INTO Tb_2_SCPC (BH, CZY, RQ, RWBH, CBRW, ZKLB)
  SELECT BH, '系统管理员', JHQSRQ || ' 09:00:00', BH, 0, '物业管理费' FROM Tb_2_SFRW;

-- One receivable per house and month: the area in ten-thousandths of a square metre times the
-- price in fen, rounded half up to the fen in whole numbers.
INSERT INTO Tb_2_ZKJL (XH, FYH, YZBH, ZKXH, ZKBH, ZKMC, YSRQ1, YSRQ2, ZKJE, YFJE, ZKYE, ZKLB,
                       RWBH, ZKZT, ZKBZ1, ZKBZ2, ZKBZ3, ZKBZ4, ZKBZ5, ZKBZ6, ZKBZ7, ZKBZ8,
                       SCDS, BCDS, JSDJ, FTXS, SCPC)
SELECT (SELECT COALESCE(MAX(XH), 0) FROM Tb_2_ZKJL) + ROW_NUMBER() OVER (ORDER BY R.BH, H.BH),
       H.BH, COALESCE(H.YZBH, 0), 0, R.JHQSRQ, R.RWMC, R.JHQSRQ, R.JHQSRQ,
       CAST(H.FEN AS NUMERIC(18,4)) / 100.0,
       CASE WHEN R.BH <= 7 OR (R.BH <= 9 AND H.BH % 7 <> 0) THEN CAST(H.FEN AS NUMERIC(18,4)) / 100.0
            ELSE 0 END,
       CASE WHEN R.BH <= 7 OR (R.BH <= 9 AND H.BH % 7 <> 0) THEN 0
            ELSE CAST(H.FEN AS NUMERIC(18,4)) / 100.0 END,
       '物业管理费', R.BH, '有效', 1, 0, '', 0, CAST(H.FEN AS NUMERIC(18,4)) / 100.0, '', 0, 2026,
       0, 0, H.PRICE, 1, R.BH
FROM Tb_2_SFRW R
CROSS JOIN (
  SELECT F.BH, F.YZBH, CASE WHEN F.FYFX = '门面' THEN 3.5 ELSE 1.2 END AS PRICE,
         (CAST(ROUND(F.JZMJ * 10000) AS INTEGER) * CASE WHEN F.FYFX = '门面' THEN 350 ELSE 120 END
          + 5000) / 10000 AS FEN
  FROM Tb_FYXX F WHERE F.XQBH IN (1, 2) AND F.JZMJ > 0) H;
