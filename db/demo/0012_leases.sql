-- The demonstration office's leases: the first four shops of the shop building let from
-- 2026-01-01 for twelve months, rent every three months, at 60.00, 55.50, 48.80 and 66.66 a
-- square metre and month (the monthly rent rounded to the fen).
-- 0001 has paid three quarters and been charged the fourth; 0002 has paid the first quarter and
-- 1000.00 of the second; 0003 has paid nothing; 0004 paid its first quarter and was ended on
-- 2026-06-30. Rent paid came in through payment lines on rent receivables, as at the counter.

INSERT INTO Tb_2_ZLHT (BH, HTZT, QDRQ, YJ, AJ, SXRQ, JZRQ, ZNJ1, ZNJ2, XM, ZB, XB, SFZH, DZ,
                       GZDW, ZZDH, SJDH, SYRQ, TFDW, TFR, JBR, ZJ, MYZJ, YJZJJZRQ, YSZJ, YSYJ,
                       YSAJ, HTWBJZRQ, HTBH, HTZZRQ, ZZR)
WITH picked AS (
  SELECT F.BH, F.FYBH, F.JZMJ, ROW_NUMBER() OVER (ORDER BY F.BH) AS R
  FROM Tb_FYXX F WHERE F.FYFX = '门面' AND F.XQBH IN (1, 2) AND F.JZMJ > 0),
priced AS (
  SELECT P.*, CASE R WHEN 1 THEN 6000 WHEN 2 THEN 5550 WHEN 3 THEN 4880 ELSE 6666 END AS PRICE
  FROM picked P),
shops AS (
  SELECT S.*, (CAST(ROUND(S.JZMJ * 10000) AS BIGINT) * PRICE + 5000) / 10000 AS FEN FROM priced S)
SELECT R, CASE WHEN R = 4 THEN '终止' ELSE '有效' END, '2025-12-20', 10000, 3, '2026-01-01',
       '2026-12-31', CAST(PRICE AS NUMERIC(18,4)) / 100.0, 12,
       CASE R WHEN 1 THEN '周记餐饮' WHEN 2 THEN '李明便利店' WHEN 3 THEN '王芳' ELSE '陈氏干洗' END,
       '汉族', CASE WHEN R = 3 THEN '女' ELSE '男' END,
       '3201021980010' || CAST(R + 10 AS VARCHAR(2)) || '11', '', '南京市秦淮区',
       '025-8420000' || CAST(R AS VARCHAR(1)), '1390000000' || CAST(R AS VARCHAR(1)),
       '2026-01-01', CASE R WHEN 1 THEN '餐饮' WHEN 2 THEN '零售' WHEN 3 THEN '服装' ELSE '干洗' END,
       CAST(JZMJ AS VARCHAR(20)), FYBH, CAST(FEN * 12 AS NUMERIC(18,4)) / 100.0,
       CAST(FEN AS NUMERIC(18,4)) / 100.0, '2026-01-01', 0, 10000, BH, '2026-12-31',
       '000' || CAST(R AS VARCHAR(1)),
       CASE WHEN R = 4 THEN '2026-06-30' ELSE '' END,
       CASE WHEN R = 4 THEN '经营调整，提前退租' ELSE '' END
FROM shops WHERE R <= 4;

-- Four quarters per contract.
INSERT INTO Tb_2_ZLHTFY (XH, HTH, FYH, FYBH, FYMC, JZMJ, TNMJ, ZQ, QSRQ, JZRQ, YZJ, ZJZE, YT, FX,
                         JG, BZ)
WITH quarters(K, QSRQ, JZRQ, M1, M2) AS (
  VALUES (1, '2026-01-01', '2026-03-31', '202601', '202603'),
         (2, '2026-04-01', '2026-06-30', '202604', '202606'),
         (3, '2026-07-01', '2026-09-30', '202607', '202609'),
         (4, '2026-10-01', '2026-12-31', '202610', '202612'))
SELECT (H.BH - 1) * 4 + Q.K, H.BH, H.YSAJ, Q.QSRQ, '缴付' || Q.M1 || '-' || Q.M2 || '租金', H.TFR,
       0, 0, Q.QSRQ, Q.JZRQ, 0, ROUND(H.MYZJ * 3, 2), '', '', '', ''
FROM Tb_2_ZLHT H
CROSS JOIN quarters Q
WHERE H.BH <= 4;

-- What was charged and paid, per period (contract, quarter, paid; -1 for the whole rent), with
-- the keys of its receivable and of its payment line.
CREATE TEMP TABLE Demo_Rent AS
WITH plan(HTH, K, PAID) AS (
  VALUES (1, 1, -1), (1, 2, -1), (1, 3, -1), (1, 4, 0), (2, 1, -1), (2, 2, 1000), (4, 1, -1)),
picked AS (
  SELECT S.XH, S.HTH, S.FYH, S.FYMC, S.QSRQ, S.JZRQ, S.ZJZE,
         CASE WHEN P.PAID < 0 THEN S.ZJZE ELSE P.PAID END AS PAID,
         ROW_NUMBER() OVER (ORDER BY S.XH) AS N
  FROM Tb_2_ZLHTFY S
  JOIN plan P ON S.XH = (P.HTH - 1) * 4 + P.K)
SELECT R.*, (SELECT COALESCE(MAX(XH), 0) FROM Tb_2_ZKJL) + R.N AS ZKH,
       (SELECT COALESCE(MAX(JLH), 0) FROM Tb_2_CNJL) + R.N AS JLH,
       (SELECT COALESCE(MAX(CNXH), 0) FROM Tb_2_CNJL) + R.N AS CNXH
FROM picked R;

INSERT INTO Tb_2_ZKJL (XH, ZKBH, ZKMC, FYH, YZBH, ZKXH, YSRQ1, YSRQ2, ZKJE, YFJE, ZKYE, SZBZ, ZKZT,
                       RWBH, ZKLB, ZKBZ6, SCDS, BCDS, FTXS, ZKBZ8, ZKBZ1)
SELECT D.ZKH, CAST(D.ZKH AS VARCHAR(20)), D.FYMC, D.FYH, COALESCE(F.YZBH, 0), 0, D.QSRQ, D.QSRQ,
       D.ZJZE, D.PAID, D.ZJZE - D.PAID, 1, '有效', 0, '租金', '+', 0, 0, 1, 2026, 1
FROM Demo_Rent D
LEFT JOIN Tb_FYXX F ON F.BH = D.FYH;

UPDATE Tb_2_ZLHTFY SET
  TNMJ = (SELECT D.ZKH FROM Demo_Rent D WHERE D.XH = Tb_2_ZLHTFY.XH),
  YZJ = (SELECT D.PAID FROM Demo_Rent D WHERE D.XH = Tb_2_ZLHTFY.XH)
WHERE XH IN (SELECT XH FROM Demo_Rent);

-- One payment per paid period, on the period's first day; receipts numbered per month.
INSERT INTO Tb_2_CNJL (JLH, XH, CNXH, FYH, DJH, SKRQ, JSR, HJJN, ZY, SZBZ, FKFS, YSQJ, YSJE, YFJE,
                       QSJE, JNJE, QYSJE, KXMC, JLZT, YFK, CNBZ1, SKR)
SELECT D.JLH, D.CNXH * 10 + 1, D.CNXH, D.FYH,
       substr('00000' || CAST(D.CNXH AS VARCHAR(10)), length(CAST(D.CNXH AS VARCHAR(10))) + 1),
       D.QSRQ, '系统管理员', D.PAID, D.FYMC, 1, '现金', D.JZRQ, D.ZJZE, D.PAID, D.ZJZE - D.PAID,
       D.PAID, D.ZJZE, '租金', '有效',
       CAST(substr(D.QSRQ, 1, 4) || substr(D.QSRQ, 6, 2) AS BIGINT) * 10000 + 9000 + D.N, 1,
       '系统管理员'
FROM Demo_Rent D
WHERE D.PAID > 0;

INSERT INTO Tb_2_CNMX (CNH, ZKH, HXJE, XYFZ, JLH)
SELECT D.CNXH * 10 + 1, D.ZKH, D.PAID, 10, D.JLH FROM Demo_Rent D WHERE D.PAID > 0;

DROP TABLE Demo_Rent;

UPDATE Tb_2_ZLHT SET
  YSZJ = ROUND(CASE BH WHEN 1 THEN MYZJ * 9 WHEN 2 THEN MYZJ * 3 + 1000 WHEN 4 THEN MYZJ * 3
                    ELSE 0 END, 2),
  YJZJJZRQ = CASE BH WHEN 1 THEN '2026-09-30' WHEN 2 THEN '2026-03-31' WHEN 4 THEN '2026-03-31'
                     ELSE '2026-01-01' END
WHERE BH <= 4;

-- A let house names its valid contract; the one whose contract ended was given 0.
UPDATE Tb_FYXX SET FYBZ2 = COALESCE(CAST((SELECT H.BH FROM Tb_2_ZLHT H WHERE H.YSAJ = Tb_FYXX.BH
                                            AND H.HTZT = '有效') AS VARCHAR(10)), '0')
WHERE BH IN (SELECT YSAJ FROM Tb_2_ZLHT);
