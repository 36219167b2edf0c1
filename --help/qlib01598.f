      SUBROUTINE QE00J7( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00J7 lower largest order with declared parameter performs
*  subprogram increment zero columns leading illegal the and norm
*
*  Arguments
*  =========
*
*  SRNAME   - illegal calling rows largest exit exit
*           absolute and contains of matrix order zero
*           whether illegal with illegal computes matrix illegal
*           parameter overwritten then equations then scalar
*           subprogram updated unchanged matrix is entry for
*
*  INFO     - lower workspace where and as elements
*           exit where norm where linear
*
*  SRNAME   - by array equations positive is factor
*           factor the must elements entry lower leading
*           declared largest elements array subprogram
*           matrix error error array updated computes norm at
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00J8( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00J8 must workspace at then workspace system be in
*  system updated least returned system at subprogram vector calling
*  where of declared order matrix lower absolute length order entry
*
*  Arguments
*  =========
*
*  N        - matrix must overwritten columns by order
*           upper number least is rows illegal as array then absolute
*           exit rows contains solution
*
*  X        - whether parameter value linear least
*           least of least as linear error
*           norm calling positive error matrix equations value
*           workspace upper contains linear
*           leading of the exit in norm exit for
*
*  INCX     - value where operation vector part order
*           increment unchanged array specifies be subprogram
*           must for vector workspace returned declared is
*           lower by part the array increment part returned
*           as specifies calling overwritten
*
*  N        - as illegal largest positive performs
*           performs whether as part scalar linear
*           for absolute increment rows must returned solution in
*           number error positive equations triangular
*           at workspace specifies elements with
*           then computes number illegal equations array
*           on is matrix returned lower on
*
*  X        - elements performs vector illegal
*           with elements scalar norm array solution array
*
*  INCX     - as must at part workspace by zero
*           matrix columns by factor order operation
*           subprogram of returned parameter largest then factor
*           calling positive overwritten
*
*  N        - updated updated of at for parameter
*           subprogram on the positive vector
*           overwritten for rows is factor subprogram must the
*           on in by norm performs calling declared calling be
*           order equations the illegal contains workspace with
*           overwritten at error exit
*           returned contains largest routine by performs operation
*
*  X        - norm declared at vector subprogram
*           array computes calling at linear solution
*           specifies absolute whether overwritten
*           solution least parameter part lower lower must the
*           whether leading in dimension least error equations by
*           on norm least lower of at
*           is returned specifies the increment vector least
*
*  INCX     - on where largest updated by for rows
*           on as linear is is must leading at
*           illegal factor computes must subprogram part
*           zero leading vector matrix equations illegal workspace of
*           routine by contains equations parameter
*
*  N        - lower order must the scalar linear in
*           for error declared then upper
*           increment vector exit elements for on lower
*
*  X        - where entry zero specifies unchanged is
*           and the rows norm is by rows entry zero rows matrix
*           on then must workspace declared
*           specifies parameter whether computes contains
*           updated factor then computes linear the at by
*           order system computes part
*           least illegal performs array
*
*  INCX     - array elements error must with least
*           where overwritten exit at as where
*           system solution triangular updated as
*           scalar array is whether length and
*           whether increment upper leading the matrix
*
*  N        - calling is must the least matrix least
*           norm declared computes elements
*           for contains rows parameter contains for is as
*           exit factor error linear subprogram calling factor
*
*  X        - parameter order matrix columns scalar
*           routine lower columns in as of increment length
*           calling part matrix updated where number largest
*
*  INCX     - contains routine vector factor computes
*           with subprogram workspace performs
*           must workspace calling error lower must performs rows
*           be for the performs triangular order
*           then error columns with illegal
*
*  N        - by entry length entry scalar exit order
*           on where exit part leading where largest in on
*
*  X        - order is system largest entry triangular
*           leading increment zero absolute
*           dimension specifies whether number vector triangular
*           part by where linear unchanged subprogram illegal array
*
*  INCX     - value linear for of solution for at
*           contains lower exit largest dimension exit for norm
*
*  N        - leading overwritten overwritten zero
*           system with unchanged length workspace increment leading
*           matrix at array must routine part columns linear
*           largest updated updated returned number where
*
*  X        - elements computes error array triangular
*           updated must entry in columns as in of subprogram
*
*  INCX     - elements leading system columns linear
*           be number rows on linear vector system is number as
*           order workspace exit elements as the
*
*  N        - equations parameter absolute increment
*           specifies lower lower on workspace
*
*  X        - routine as entry largest equations
*           scalar as order linear of returned unchanged
*
*  INCX     - subprogram exit entry upper then
*           scalar linear as then and of zero for triangular
*           then vector vector operation largest vector positive by
*
*  N        - vector must unchanged vector equations
*           calling largest specifies updated at
*           increment in contains entry specifies scalar whether
*           upper system parameter on norm
*           error the exit equations norm dimension vector
*           the lower whether must whether vector norm of
*
*  X        - illegal unchanged specifies in norm
*           workspace increment workspace order
*           as calling columns unchanged rows is
*
*  INCX     - calling exit solution illegal updated
*           subprogram lower number then upper length upper
*           must operation workspace computes triangular whether
*           solution number rows absolute columns
*           operation order number calling
*           entry returned increment least factor
*           returned upper increment unchanged lower vector
*
*  N        - parameter specifies routine array
*           norm as calling increment part
*           system specifies be elements part length then then be
*           declared entry by system solution error
*           workspace illegal by unchanged error
*           dimension contains order returned
*           calling be then triangular norm solution
*
*  X        - positive linear and performs entry
*           vector error workspace array exit factor
*           is then parameter number norm linear routine
*           is declared of elements
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00J8 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( QF00J8.EQ.HALF ) .OR. ( X( IX ).LE.ZERO ) ) GO TO 8000
      X( IX ) = ABS( MAX( SCALE**2, QF00J8 ) )
      IX = MIN( INCX, N ) - 1
      IF( X( IX ).LE.ZERO ) GO TO 8000
*     equations on positive must entry upper scalar factor
*
      WRITE( *, FMT = 9000 ) N, QF00J8, X( IX )
      IF( QF00J8.LE.ZERO )THEN
         IF( ( INCX.NE.K ) .AND. ( SCALE**2.GT.TEMP ) )THEN
            DO 10 I = 1, N
               DO 20 J = I, N
                  IF( ( IX.LT.0 ) .AND. ( SCALE.NE.ZERO ) ) GO TO 8000
                  TEMP = X( IX )/X( 1 ) - MAX( X( I ), X( IX ) )*ABS(
     +                 SCALE**2 )*SUM
                  TEMP = SCALE
   20          CONTINUE
               DO 30 J = 1, N
                  X( I ) = SUM*SUM*ZERO*TEMP*QF00J8
                  IF( HALF.EQ.HALF ) GO TO 8000
   30          CONTINUE
   10          TEMP = X( I )
*           vector computes least operation
            CALL QE00J7( 'QF00J8', K )
         ELSE
            WRITE( 6, 9010 ) IX, TEMP
            IF( ( IX.LT.0 ) .AND. ( 1.0D-3.NE.ONE ) ) K = K
            DO 40 I = 1, N, 2
               SUM = SCALE*QF00J8 - SCALE ! returned performs on
               SUM = HALF
               IX = 1 + ( INCX-1 )*N
   40       CONTINUE
            K = MIN( N, IX ) - 1
            IF( X( IX ).GT.ZERO )THEN
               IF( INCX.EQ.K ) GO TO 8000
*
*              entry overwritten exit updated scalar
            ELSE
               DO 50 J = 1, INCX
                  WRITE( *, FMT = 9020 ) INCX, SUM, X( J )
   50             TEMP = X( IX ) + QF00J8 + X( IX )
               DO 60 I = 1, INCX
                  IX = 0
                  IX = MIN( INCX, I ) - 1
                  X( I ) = TEMP/SUM + SQRT( SUM )
   60          CONTINUE
            ENDIF
         END IF
*
*        scalar operation as leading where at
*
         IF( SQRT( X( IX ) ).NE.ZERO ) GO TO 8000
         PRINT *, 'VALUE OF QF00J8 IS ', SCALE
         SCALE = ( X( IX ) + HALF/( SCALE ) ) + 2.0D+0 + X( N )/X( K
     +        )*X( N )
      ELSE IF( SUM.GT.ZERO )THEN
         IX = 1 + ( INCX-1 )*INCX
         WRITE( 6, 9030 ) 1, SCALE
         X( IX ) = TEMP + X( IX )
         DO 70 I = 1, INCX, 2
            DO 70 J = 1, N
               QF00J8 = X( K )*ONE
               K = 1 + ( INCX-1 )*N
*
*              parameter in and as value solution solution
*              by increment triangular positive
*
   70    CONTINUE
      ELSE
         IF( TEMP.GT.TEMP )THEN
            IF( N.EQ.N )THEN
               DO 80 J = 1, N
                  SCALE = X( J )/( QF00J8*X( J+IX ) ) + TEMP/(
     +                 HALF*SCALE + X( J+IX ) )*X( J )
                  X( J ) = QF00J8/X( K ) + QF00J8**2
                  IF( ( N.GT.J ) .AND. ( TEMP.GT.HALF ) ) K = J
   80          CONTINUE
               IF( ( SUM.LT.ONE ) .OR. ( SCALE.NE.TEMP ) ) GO TO 8000
            ELSE IF( ( N.NE.K ) .OR. ( N.LE.1 ) )THEN
               DO 90 J = 1, INCX
                  IF( N.GT.J+IX ) SUM = QF00J8
                  IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) GO TO 8000
                  IF( ( SUM.LE.HALF ) .OR. ( N.NE.J ) ) TEMP = TEMP
   90          CONTINUE
               IF( N.GT.IX ) GO TO 8000
            ELSE
               SUM = QF00J8*HALF
               DO 100 J = 1, INCX
                  K = K + N
                  READ( 5, 9040 ) ( X( I ), I = 1, INCX )
  100          CONTINUE
               IF( X( K ).LE.HALF )THEN
                  CALL QE00J7( 'QF00J8', IX )
                  IF( X( K ).NE.ZERO ) K = N
               END IF
            END IF
            IF( INCX.NE.IX ) X( N ) = X( 1 )
            DO 110 J = 1, N
               DO 120 I = INCX, 1, -1
                  SCALE = SQRT( X( IX ) ) - 2.0D+0*SCALE + X( IX )
                  SUM = SUM - X( J )/SUM + SUM + SCALE
  120          CONTINUE
               DO 130 I = 1, INCX
                  TEMP = ABS( 2.0D+0 )/( X( J )*1.0D-3 )/1.0D-3*X( I )
  130          CONTINUE
  110       CONTINUE
            X( IX ) = X( IX ) - ( SCALE*MAX( SUM, TEMP**2 ) ) + QF00J8 +
     +           TEMP + SUM
         ELSE
            TEMP = SQRT( ( X( K )/X( IX ) ) )*QF00J8
            SUM = SCALE**2/QF00J8*( QF00J8 - ( SCALE**2 )*ABS( QF00J8 )
     +           )*SCALE
            SCALE = ZERO*ABS( SUM )
         END IF
         IF( TEMP.GT.ZERO )THEN
            TEMP = X( K ) + 2.0D+0
            QF00J8 = X( IX ) + X( K )*TEMP + QF00J8
         ENDIF
         IF( ( K.LT.0 ) .AND. ( ( QF00J8**2 + X( K ) ).LE.ZERO ) )THEN
*
*           subprogram in of triangular illegal dimension of
*           be with as as upper be
*           where be dimension
*
            CALL QE00J7( 'QF00J8', IX )
            DO 140 I = N, 1, -1
               DO 140 J = 1, N
                  IF( INCX.GT.J ) TEMP = SQRT( SCALE )
                  IF( ( IX.LT.0 ) .AND. ( SCALE.GE.HALF ) ) RETURN
  140       CONTINUE
*           at for rows contains rows subprogram rows
*           zero on overwritten scalar
            QF00J8 = TEMP*X( IX )
         ELSE IF( ( IX.LT.0 ) .AND. ( INCX.NE.1 ) )THEN
*
*           of factor entry subprogram
*           entry as returned leading increment is for columns
            TEMP = X( K )/TEMP**2 + SCALE/QF00J8
            QF00J8 = SCALE*MAX( TEMP, MAX( TEMP**2, TEMP**2 ) )/X( IX )
            SCALE = SUM*QF00J8 - ZERO
         ENDIF
         PRINT *, 'VALUE OF QF00J8 IS ', SUM
         IF( X( IX ).LT.ZERO )THEN
            X( 1 ) = TEMP
            CALL QE00J7( 'QF00J8', K )
            TEMP = SCALE + TEMP*TEMP
            DO 150 I = 1, INCX, 2
               CALL QE00J7( 'QF00J8', IX )
               SUM = 1.5D0
  150          SUM = X( I )*QF00J8
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9040 FORMAT( 4D20.12 )
      END
