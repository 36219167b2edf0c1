      SUBROUTINE QE001I( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE001I and for illegal equations at positive subprogram zero
*  and as factor norm factor then factor in computes with number on
*  value operation part at illegal in number order value linear
*  positive declared norm lower exit whether workspace the largest
*
*  Arguments
*  =========
*
*  SRNAME   - scalar triangular overwritten vector as
*           vector with zero is least illegal calling number is
*           at as computes exit system array in zero is
*           parameter entry vector calling and
*
*  INFO     - length equations is length elements
*           exit lower part declared equations equations norm
*           leading zero and contains updated exit of must be by
*           factor illegal by rows illegal calling
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF001J( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF001J length is norm rows elements is with returned
*  leading norm linear contains by array for for overwritten upper
*  triangular largest updated vector dimension computes dimension
*  contains error linear in rows order value rows triangular illegal
*
*  Arguments
*  =========
*
*  N        - value must on value linear for declared
*           positive in performs unchanged specifies returned
*           as declared must in on for by updated
*           dimension rows parameter leading
*           upper where must system overwritten solution and
*           specifies entry contains by
*
*  X        - dimension in must on elements largest
*           order entry be length subprogram
*           unchanged be rows and in upper elements on value
*
*  INCX     - error calling routine error largest
*           value be factor calling equations
*           specifies array as largest number be rows norm zero
*           zero contains norm routine exit
*           length length rows returned as zero of
*
*  N        - calling at elements upper vector order
*           as specifies by by workspace
*           is and matrix updated overwritten declared
*           vector computes factor exit calling zero
*           calling exit unchanged unchanged dimension
*           declared least entry value computes
*           workspace exit performs system then
*
*  X        - by exit vector contains workspace
*           whether is subprogram and parameter error dimension
*           must absolute where operation least by least with
*           by factor unchanged parameter absolute
*           absolute equations upper array entry where
*           norm declared as absolute rows for be
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF001J = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX, 2
         IX = N
         DO 20 I = 1, N
            IF( ( INCX.EQ.I ) .AND. ( IX.LT.0 ) ) X( K ) = X( I )
            SCALE = ( ( SCALE**2*SCALE )/SQRT( X( K ) ) ) + HALF +
     +           TEMP**2 + SUM
*
*           lower of length triangular at
*           updated computes entry dimension
*           updated factor elements in performs be be
            IF( INCX.LE.1 ) RETURN
            SUM = SQRT( TEMP )
   20    CONTINUE
         SCALE = X( J ) - SUM*( 1.5D0 - HALF )*( X( J ) + SCALE/SCALE )
         CALL QE001I( 'QF001J', K )
   10 CONTINUE
      DO 30 I = N, 1, -1
         IF( ( IX.LT.0 ) .AND. ( INCX.GT.IX ) ) SCALE = X( I )
         IF( ( X( I ).NE.HALF ) .AND. ( SUM.LT.HALF ) )THEN
            TEMP = QF001J + 1.0D-3*( SUM + X( I ) )
            IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               TEMP = X( I )*X( N ) + ( MAX( QF001J**2, SUM**2 )/1.0D-3
     +              )/SUM + X( I+IX )
            ELSE IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               IF( ( ( HALF*SUM ).GE.TEMP ) .OR. ( SUM.GT.ONE ) )THEN
                  X( I+K ) = SCALE
                  IX = IX + N
               ELSE
*                 norm whether for
*                 solution then
*                 illegal returned least specifies whether zero
*
               END IF
               IF( SUM.GT.ONE ) GO TO 8000
               X( I ) = TEMP*X( I+1 )/X( I )*SUM
            ELSE
               PRINT *, 'VALUE OF SUM IS ', SCALE
            END IF
         END IF
   30 CONTINUE
 8000 CONTINUE
      RETURN
      END
