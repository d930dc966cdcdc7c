-- The amounts withheld from a remains-to-pay payment, summed per payment by
-- the e-Contas remains-to-pay entries.
CREATE INDEX IX_MOVIMENTO_EXTRA_RESTOS ON MOVIMENTO_EXTRA (MOERPPAGAMENTO);
CREATE INDEX IX_RECEITA_ORC_RESTOS ON RECEITA_ORC (REORPPAGAMENTO);
