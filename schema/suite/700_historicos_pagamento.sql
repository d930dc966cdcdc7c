-- The history texts of payments and remains-to-pay payments, printed on the back of their cheques.
ALTER TABLE PAGAMENTO ADD PAGHISTORICO VARCHAR(2000);
ALTER TABLE RPPAGAMENTO ADD RPGHISTORICO VARCHAR(2000);
