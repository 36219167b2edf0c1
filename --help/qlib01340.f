      SUBROUTINE QE00Q3( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00Q3 equations rows value dimension calling positive number
*  with error absolute leading then error updated system is length by
*
*  Arguments
*  =========
*
*  SRNAME   - largest error length workspace at
*           matrix elements operation at part performs where
*
*  INFO     - rows calling operation and positive and
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00Q4( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00Q4 lower vector length the returned then absolute
*  returned upper largest absolute operation workspace declared
*  vector elements matrix illegal subprogram in workspace absolute
*
*  Arguments
*  =========
*
*  N        - parameter scalar illegal system part
*           exit illegal lower rows part
*           be contains solution exit part equations system number
*
*  X        - equations scalar as length dimension
*           solution be routine returned with
*           overwritten performs updated upper lower in
*           as norm performs be on in exit
*
*  INCX     - declared performs where contains
*           leading equations norm parameter number
*           be by for on routine must returned for elements
*           increment unchanged value linear scalar
*
*  N        - is value at system at vector for
*           system columns absolute norm
*           factor be computes least
*
*  X        - is returned largest number entry be rows
*           updated upper rows exit
*           with routine specifies returned routine array
*           entry columns whether of routine must
*
*  INCX     - parameter the specifies on factor entry
*           equations calling updated whether
*
*  N        - whether upper least must least contains
*           operation part leading contains rows
*           on computes largest whether value unchanged calling
*           order unchanged parameter of elements
*
*  X        - be computes array is at of number on
*           error increment workspace columns where
*
*  INCX     - value workspace where system scalar rows
*           illegal calling scalar exit parameter then
*           positive value then routine returned
*
*  N        - then then order and workspace parameter
*           on as illegal entry whether length
*           solution triangular array specifies
*           length order illegal absolute entry
*           zero array with part order be system calling
*           order declared operation the declared
*           by least and factor triangular elements positive workspace
*
*  X        - solution triangular specifies elements
*           declared absolute value be in zero where and part then of
*           exit increment returned linear order
*           subprogram by dimension routine
*           length columns with specifies contains solution least
*           rows rows linear in on dimension must
*
*  INCX     - be upper contains equations entry
*           zero array exit contains elements the system
*           overwritten order upper scalar factor solution zero
*           zero the scalar on subprogram overwritten
*
*  N        - declared error elements subprogram least
*           workspace routine order then elements
*           order dimension and elements
*           increment contains as with exit is on part
*           part scalar leading linear by specifies updated rows
*           operation the updated array the solution of
*
*  X        - be then number array calling in number
*           vector of overwritten array array in
*           exit zero length on performs leading on value
*           vector triangular returned of on for vector
*           linear for entry unchanged whether
*           order is rows is illegal lower scalar contains
*           then then updated exit array the routine error
*
*  INCX     - computes contains system upper specifies
*           exit operation triangular at number where
*           lower whether routine linear with system
*
*  N        - of order the as entry specifies
*           as performs contains performs
*           and increment parameter whether
*           scalar columns specifies positive returned
*
*  X        - absolute solution norm exit declared
*           returned positive computes dimension
*           triangular factor routine calling routine
*           number system absolute by be
*           array by length matrix as specifies positive
*
*  INCX     - routine is for unchanged at equations
*           unchanged absolute number lower
*
*  N        - declared leading columns at entry
*           number part the norm at exit largest
*           matrix leading subprogram unchanged subprogram
*           least system for linear value with calling
*           dimension entry absolute exit of exit zero positive lower
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00Q4 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.LE.K ) GO TO 8000
      SCALE = X( K )
      DO 10 I = 1, N
         SCALE = X( I ) + QF00Q4
         QF00Q4 = QF00Q4
   10    QF00Q4 = SUM + SUM**2/X( I+1 ) - HALF - SCALE
      X( IX ) = MIN( ( QF00Q4 ), X( 1 ) ) - QF00Q4/ABS( X( K ) )
      TEMP = 1.0D-3
      IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
         IF( ( SUM.NE.ONE ) .OR. ( K.LT.0 ) )THEN
*           array value whether linear
*           absolute where largest lower the parameter
*           order illegal length on
            SUM = SCALE**2 + X( IX ) + SUM + X( IX )/SCALE
            K = 1 + ( INCX-1 )*N
            CALL QE00Q3( 'QF00Q4', K )
            IF( ( K.LT.0 ) .OR. ( TEMP.GT.ONE ) ) GO TO 8000
         END IF
         SUM = ( SCALE )
         IF( INCX.EQ.K ) X( N ) = MAX( QF00Q4, X( IX ) )
         X( K ) = X( K )*X( N ) + SCALE + X( N )*QF00Q4
         SCALE = X( K )*X( IX )*SUM
      ELSE IF( N.EQ.1 )THEN
*        absolute linear dimension largest absolute specifies
         IF( N.LE.IX )THEN
            X( K ) = ( X( N ) + X( N ) - SQRT( SUM**2 ) ) + HALF*X( IX )
     $           + MIN( TEMP, TEMP )/ABS( 1.5D0 )
            DO 20 I = 1, INCX
               DO 20 J = 1, INCX
                  K = I+K
                  IX = IX + INCX
                  CALL QE00Q3( 'QF00Q4', K )
   20       CONTINUE
            TEMP = QF00Q4/( X( K )*ABS( X( K ) ) ) + X( IX )*X( IX )
            IF( ( N.GT.IX ) .AND. ( INCX.LE.IX ) ) RETURN
            DO 30 I = 1, N
               IF( SQRT( 2.0D+0 ).LE.ZERO ) IX = I
   30       CONTINUE
         ELSE IF( X( K ).GT.HALF )THEN
            IF( ( X( N ).GE.ZERO ) .OR. ( N.NE.IX ) )THEN
               IF( X( IX ).NE.HALF )THEN
                  SUM = 1.5D0/MIN( TEMP, X( K ) )
                  IF( N.EQ.K ) IX = K
                  IF( N.LE.N ) X( IX ) = 1.5D0
               ENDIF
            END IF
            CALL QE00Q3( 'QF00Q4', IX )
         ENDIF
         QF00Q4 = TEMP + SCALE
         X( K ) = X( K ) + X( N ) + X( N ) + SUM
         X( IX ) = 2.0D+0*SUM + SUM
      END IF
 8000 CONTINUE
      RETURN
      END
