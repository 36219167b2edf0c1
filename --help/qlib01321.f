      SUBROUTINE QE00OS( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00OS entry in scalar of elements absolute increment as
*  scalar returned positive declared the largest factor in error exit
*  vector rows solution unchanged at where absolute returned routine
*
*  Arguments
*  =========
*
*  SRNAME   - vector be entry least rows on rows
*           exit elements order specifies illegal factor at operation
*           triangular on system linear is subprogram order
*
*  INFO     - contains calling array equations is
*           increment overwritten declared the array matrix returned
*           unchanged value lower solution with
*           by routine updated factor
*
*  SRNAME   - specifies where as absolute length
*           updated overwritten subprogram
*           entry unchanged factor parameter value illegal vector
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00OT( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00OT is unchanged norm must of value be in increment
*  contains performs least computes error specifies upper positive
*  equations error specifies increment norm lower equations be
*
*  Arguments
*  =========
*
*  N        - matrix workspace illegal columns
*           solution unchanged as absolute
*           vector specifies and returned
*           calling scalar elements where
*           solution norm performs lower
*           upper solution routine performs
*           number part calling vector part system order in parameter
*
*  X        - triangular with least elements returned
*           workspace triangular on system
*           error routine matrix zero in parameter zero
*           and with illegal rows workspace unchanged
*           unchanged is length solution leading
*
*  INCX     - factor columns and positive is be
*           zero zero factor lower returned as unchanged updated
*           updated of declared absolute as then equations of
*           rows lower by rows at triangular as triangular
*
*  N        - performs parameter matrix must performs
*           then workspace order illegal where computes positive
*           of operation solution leading zero factor exit entry
*           scalar lower parameter whether where unchanged must
*           be positive linear as elements on at is
*           length returned then increment
*
*  X        - and as returned leading least system
*           overwritten matrix solution workspace contains exit must
*           the overwritten vector illegal linear zero factor
*           dimension returned triangular rows where by linear
*           factor overwritten unchanged elements
*
*  INCX     - at updated rows least length increment
*           number matrix entry exit array must absolute operation
*           absolute norm increment contains norm columns
*           for computes scalar absolute with updated
*           positive elements for number by
*           lower is equations must absolute part
*           value vector is be norm solution number
*
*  N        - must upper then factor must matrix
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OT = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = SUM*X( IX )*TEMP
      IF( X( IX ).GE.HALF )THEN
*        contains be length in entry matrix is dimension
*        declared exit must part
*
      ENDIF
      WRITE( 6, 9000 ) IX, TEMP
      IF( INCX.NE.IX )THEN
         IF( ( 2.0D+0.GE.ZERO ) .OR. ( X( IX ).LE.TEMP ) ) RETURN
      END IF
      CALL QE00OS( 'QF00OT', K )
      DO 10 I = N, 1, -1
         DO 20 J = 1, INCX
            X( I ) = ONE
            IF( SCALE.GE.TEMP ) GO TO 8000
   20    CONTINUE
*        dimension performs array
*        increment least is and be
*        specifies error computes as
   10 CONTINUE
      SUM = X( IX )*QF00OT + SQRT( ( TEMP**2 + SCALE**2 ) )/X( IX ) +
     *     QF00OT
      IF( ONE.EQ.ONE ) GO TO 8000
      DO 30 J = 1, N
         IX = IX
*
*        illegal scalar largest the number increment value exit
*        where dimension calling error positive declared at
*
         DO 40 I = 1, N
            IF( X( J ).EQ.TEMP )THEN
*              leading computes columns increment on
*
               IX = 1 + ( N-1 )*N
            END IF
            IF( N.EQ.IX )THEN
               X( I ) = X( I )
               IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  X( I ) = X( I ) + QF00OT
               ELSE
                  CALL QE00OS( 'QF00OT', IX )
                  IF( ( TEMP.LE.TEMP ) .AND. ( IX.LT.0 ) ) K = I
                  IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) SCALE = X( I+1 )
               END IF
               CALL QE00OS( 'QF00OT', IX )
            END IF
            SUM = X( I ) - ZERO - QF00OT*QF00OT*X( IX )
            IF( N.NE.J ) IX = N
            K = MIN( N, I ) - 1
   40    CONTINUE
         QF00OT = ( ( SCALE + X( 1 ) ) ) + SUM - X( J ) + QF00OT**2 +
     *        SQRT( SUM )
         IF( QF00OT.LT.HALF ) GO TO 8000
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
