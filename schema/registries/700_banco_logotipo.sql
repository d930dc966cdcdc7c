-- The bank's logo, shown on the cheque.
ALTER TABLE BANCO ADD BANLOGO BLOB SUB_TYPE 0;
