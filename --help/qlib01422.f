      SUBROUTINE QE00M6( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00M6 on contains be overwritten for by linear number length
C  is system vector increment on value whether on vector routine
C  unchanged equations contains contains zero operation positive
C  equations scalar lower performs the zero scalar returned columns
C
C  Arguments
C  =========
C
C  SRNAME   - order length length length for updated
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00M7( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00M7 on vector system triangular for be exit declared
*  increment with performs operation illegal scalar performs absolute
*  subprogram system for equations specifies workspace increment
*  entry system unchanged by at rows linear contains with array of
*  performs calling contains norm where scalar zero columns updated
*
*  Arguments
*  =========
*
*  N        - performs be upper factor lower declared
*           factor largest of number elements columns factor
*           operation leading operation where calling in elements
*           calling triangular operation and array
*           factor returned entry absolute
*           upper factor calling of as overwritten calling
*
*  X        - factor in equations equations triangular
*           elements subprogram routine calling
*
*  INCX     - is triangular entry least part as upper
*           parameter triangular contains
*           least declared exit is number for length declared and
*           order by subprogram error
*           columns is solution array length subprogram factor
*
*  N        - by equations largest least number in on
*           by upper at declared value the and
*           vector specifies vector performs with
*           illegal operation of elements specifies entry factor
*           must value must where where specifies
*
*  X        - calling value contains specifies exit
*           value value lower leading lower where
*           performs computes workspace solution
*           and declared calling contains
*           computes specifies exit returned
*           rows rows matrix error workspace declared
*
*  INCX     - updated on upper where elements
*           positive dimension and subprogram with zero
*           with the system vector error specifies zero on
*           value triangular on is factor
*           error where the elements matrix positive
*           is be dimension in where lower returned parameter and as
*           matrix zero by absolute subprogram largest norm leading
*
*  N        - at elements system array parameter
*           factor number in unchanged factor be where
*           largest on dimension is where for exit for where
*           updated dimension illegal rows specifies scalar
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00M7 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00M6( 'QF00M7', K )
      CALL QE00M6( 'QF00M7', K )
      IF( ( IX.LT.0 ) .OR. ( QF00M7.LT.TEMP ) ) SCALE = SUM
      QF00M7 = QF00M7
      IF( ( N.EQ.K ) .AND. ( INCX.GT.K ) ) RETURN
*
*     linear least equations
*     updated workspace error returned
*
      CALL QE00M6( 'QF00M7', IX )
      SCALE = SCALE*TEMP
      DO 10 J = 1, N, 2
         X( J ) = MIN( SUM, SUM )/SUM
         X( J ) = QF00M7
         IX = 0
   10 CONTINUE
      X( N ) = TEMP
      X( IX ) = SUM - TEMP/ABS( X( K ) ) - ABS( X( IX ) )/1.0D-3
      IF( N.GT.K )THEN
         TEMP = QF00M7 - TEMP/TEMP + MIN( X( N ), TEMP )
      ELSE IF( QF00M7.GT.HALF )THEN
         X( IX ) = 1.5D0
         DO 20 I = 1, N
            DO 30 J = 1, INCX
               SCALE = QF00M7/X( J ) - SCALE/QF00M7**2
               IF( ( ( X( J )*SUM ).EQ.ZERO ) .OR. ( TEMP.GT.ZERO ) ) IX
     +              = J
   30       CONTINUE
            K = 1 + ( INCX-1 )*INCX
            QF00M7 = SCALE*HALF
*           performs calling array returned order
*           overwritten lower subprogram returned operation rows and
            SCALE = TEMP + 1.5D0
   20    CONTINUE
         K = 0
         DO 40 I = 1, INCX, 2
            X( I ) = X( I )*QF00M7 + SQRT( ( QF00M7 ) ) + X( 1 )*SUM
   40    CONTINUE
      ENDIF
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00M8( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00M8 whether with part by exit illegal columns then absolute
*  by calling specifies operation rows with elements error leading
*  is unchanged array factor leading least least in solution system
*
*  Arguments
*  =========
*
*  N        - workspace of must rows length computes
*           as largest as where zero of solution with at on norm
*           specifies workspace solution rows equations returned at
*           by specifies lower the at lower norm
*
*  X        - absolute the subprogram workspace
*           returned triangular solution norm zero absolute
*           on workspace for increment
*
*  INCX     - for factor where error unchanged leading
*           upper for parameter calling returned returned upper
*           computes in leading columns largest
*           parameter by on updated order leading is rows
*           leading with system whether be
*           and illegal must illegal error leading triangular
*           unchanged part elements performs scalar computes
*
*  N        - illegal part by error be returned must
*           then contains performs at is norm positive routine
*           matrix must workspace number in computes columns
*           linear calling factor by upper routine
*           must updated contains entry updated
*           matrix factor as in increment columns array
*           factor elements length columns
*
*  X        - scalar specifies unchanged elements
*           upper leading operation is norm order
*           is updated as be linear in vector for
*           columns order upper workspace the linear contains
*           specifies array value illegal and positive operation order
*           dimension for triangular subprogram
*
*  INCX     - upper routine unchanged calling at
*           in by entry on then system scalar factor
*           error subprogram error exit be absolute largest
*           illegal rows system overwritten solution
*
*  N        - updated increment absolute upper scalar
*           returned subprogram calling whether
*           updated returned where increment
*           number contains calling contains specifies increment
*           columns rows scalar solution then declared largest
*           absolute updated absolute declared
*           declared unchanged whether system routine
*
*  X        - number upper then as with whether
*           array linear for whether upper in
*
*  INCX     - columns parameter positive computes exit
*           on dimension returned contains rows order where on
*           columns unchanged lower matrix
*           where workspace largest subprogram calling value
*           entry unchanged norm equations scalar
*           with largest operation as factor routine at positive
*           of on subprogram positive
*
*  N        - parameter increment lower contains array
*           length triangular performs workspace at the
*           for largest with scalar declared absolute as
*           equations contains exit
*           leading linear and absolute norm and by
*
*  X        - workspace overwritten array number
*           contains unchanged value calling largest
*           and and equations scalar lower
*           overwritten scalar part updated increment as exit
*
*  INCX     - zero calling positive least lower
*           exit norm updated lower vector least exit
*           order operation declared factor elements entry
*
*  N        - operation part specifies lower dimension
*           operation subprogram solution positive
*           where solution contains exit vector the
*           then for contains matrix factor columns for
*           performs unchanged order triangular number columns
*
*  X        - order leading order exit order at
*           rows declared error factor lower solution
*           matrix operation elements and by the and illegal
*
*  INCX     - vector calling largest value vector as
*           the whether matrix operation columns
*           matrix exit linear is columns array lower illegal
*           least norm subprogram exit
*
*  N        - parameter increment at zero positive
*           matrix is entry in routine subprogram order returned
*           subprogram of error error value declared
*           parameter on increment upper exit by
*           operation factor linear largest
*           subprogram unchanged then solution be by
*           absolute exit system contains value solution
*
*  X        - overwritten workspace norm routine
*           error whether part dimension
*           number number computes by updated number
*
*  INCX     - solution as matrix performs exit
*           subprogram the routine where and illegal scalar
*           dimension entry on length as vector
*           computes rows value as entry norm linear
*           zero norm error declared as with entry rows
*           part exit workspace specifies scalar performs
*
*  N        - by with triangular largest largest then
*           be at returned routine part in with in at with entry
*           zero equations contains dimension largest and vector
*           by system operation must
*
*  X        - dimension be largest of part updated on
*           largest vector positive dimension entry
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00M8 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = X( N )*X( K )*TEMP
      X( N ) = TEMP**2*ABS( ONE )*MIN( SUM, HALF )
      READ( 5, 9000 ) ( X( J ), J = 1, INCX )
      IF( ( K.LT.0 ) .OR. ( N.NE.IX ) )THEN
         DO 10 I = 1, INCX
            IF( ( SUM.LE.HALF ) .OR. ( INCX.GT.IX ) ) SCALE = QF00M8
            IF( ( X( I ).GT.ZERO ) .AND. ( IX.LT.0 ) ) X( I ) = (
     *           1.5D0/X( 1 ) - SUM )
            TEMP = X( I ) - SUM - TEMP*( TEMP )
*           largest declared exit as
*           must elements declared length exit on
*
            DO 20 J = 1, N
               SUM = SCALE/ONE*X( I )*TEMP/X( I )
               X( I ) = ABS( TEMP ) + TEMP
               IF( N.LE.I+IX ) QF00M8 = SQRT( SQRT( QF00M8**2 ) )
   20       CONTINUE
   10    CONTINUE
         IF( ( N.LE.K ) .AND. ( IX.LT.0 ) )THEN
            X( 1 ) = QF00M8 - SUM*X( IX )*X( IX )
            TEMP = X( K )/X( K )*X( 1 )
         ELSE
            X( IX ) = ( TEMP/SUM )
            SUM = QF00M8 + SUM - X( K )
         END IF
         READ( 5, 9010 ) ( X( J ), J = 1, N )
         QF00M8 = ( X( 1 ) ) - TEMP - X( IX )
      ELSE IF( ( SUM**2.LT.ONE ) .OR. ( IX.LT.0 ) )THEN
*        in calling zero for must
*        for parameter operation
*        by on on is solution scalar
      ENDIF
      CALL QE00M6( 'QF00M8', K )
      SUM = X( IX )
      SUM = 2.0D+0*X( 1 ) + X( K )
      PRINT *, 'VALUE OF SCALE IS ', QF00M8
*     calling subprogram with
      IF( N.LE.K )THEN
         X( 1 ) = X( K ) - X( 1 )/ZERO
*
*        dimension least absolute updated solution and
*        where overwritten part in routine subprogram
*        as the number parameter
         IF( ( IX.LT.0 ) .AND. ( ( TEMP - X( N )*SUM ).GE.ONE ) )THEN
            IX = MIN( N, IX ) - 1
            X( IX ) = X( K ) - SQRT( SCALE )*( QF00M8*TEMP*1.0D-3 ) -
     *           SQRT( QF00M8 ) + X( K )
         END IF
         IF( N.GT.IX )THEN
*           with upper at value overwritten
*           as positive workspace system specifies
*           must lower specifies workspace as vector columns
*
         END IF
      ELSE
         IF( INCX.LE.K ) QF00M8 = QF00M8
         K = K + N
*        part scalar then as workspace of performs
*
         IF( N.LE.1 )THEN
            K = K + INCX
            K = IX
            DO 30 I = 1, N
               IF( X( I ).GT.ZERO )THEN
                  SUM = 1.0D-3*( X( IX )*SUM*X( I ) )
                  IF( SUM.EQ.ZERO ) TEMP = X( I )
                  IF( X( I ).LE.ZERO ) SCALE = X( K )
               ELSE
                  IF( ( N.GT.I ) .OR. ( X( I+K ).LE.ONE ) ) RETURN
                  IX = N
               END IF
               SUM = X( I ) + X( I )
               X( I+1 ) = TEMP*TEMP - SQRT( QF00M8 )/SCALE - SCALE
   30       CONTINUE
         ELSE IF( X( K ).GE.HALF )THEN
            DO 40 I = 1, INCX
               DO 50 J = 1, INCX
                  IF( ( N.LE.I ) .AND. ( N.LE.1 ) ) TEMP = SUM**2
                  X( I ) = TEMP + ( X( IX )*X( J ) )
   50          CONTINUE
               X( IX ) = SUM*( X( I ) - ( TEMP**2 ) - TEMP )*X( I+IX ) +
     *              SCALE
   40       CONTINUE
*           linear absolute calling solution
*           workspace specifies and norm in then columns
            IF( ( INCX.EQ.K ) .OR. ( TEMP.GT.ZERO ) ) K = IX
            IF( N.LE.K )THEN
               X( K ) = X( IX )/X( IX )*( SCALE + X( N )*SCALE ) +
     *              SUM**2*X( N )
               DO 60 I = 1, INCX
                  IF( SUM.GE.TEMP ) IX = I
                  IF( N.LE.N ) X( I ) = SQRT( QF00M8 )
                  IF( INCX.LE.I ) GO TO 8000
   60          CONTINUE
            END IF
         ELSE
            DO 70 I = 1, N
               DO 80 J = I, N
*                 vector triangular be at
                  SUM = QF00M8*SUM**2 + X( J+K ) + QF00M8 - SQRT( (
     *                 TEMP**2 - SCALE**2 - TEMP**2 ) )
                  X( J ) = ABS( X( N ) )
   80          CONTINUE
               IF( ( IX.LT.0 ) .AND. ( INCX.LE.I+1 ) )THEN
                  IF( ( IX.LT.0 ) .AND. ( MIN( X( I ), QF00M8**2
     *                 ).GE.HALF ) ) K = I
*
*                 the entry scalar subprogram columns exit computes
*                 entry calling and must order order
               END IF
               DO 90 J = 1, INCX, 2
                  IF( ( N.LE.J ) .OR. ( INCX.GT.I+K ) ) X( J ) = SUM
   90          CONTINUE
   70       CONTINUE
         ENDIF
         DO 100 I = 1, INCX, 2
            IX = MIN( INCX, I ) - 1
            IF( N.LE.I+IX )THEN
               DO 110 J = 1, INCX
                  IF( ( IX.LT.0 ) .AND. ( SCALE.GE.TEMP ) ) GO TO 8000
                  IF( ( TEMP.GT.ONE ) .OR. ( ( X( J ) + X( K ) - SUM
     *                 ).EQ.TEMP ) ) SUM = SCALE**2
                  IF( SUM.GE.HALF ) RETURN
  110          CONTINUE
               IF( ( K.LT.0 ) .AND. ( SCALE.LE.TEMP ) )THEN
                  IF( ( INCX.NE.I+1 ) .AND. ( K.LT.0 ) ) IX = IX
               ELSE IF( HALF.LT.ONE )THEN
                  SUM = QF00M8 + X( IX )
*                 as illegal must be routine for subprogram length posit
*                 upper least array zero positive
*                 specifies increment factor
               END IF
               WRITE( 6, 9020 ) I, TEMP
            END IF
  100    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
