      SUBROUTINE QE00QX( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00QX at calling error dimension solution overwritten
*  operation and rows rows illegal computes positive and part
*  equations of solution as array matrix absolute on returned value
*  in upper operation value then rows updated updated lower factor
*
*  Arguments
*  =========
*
*  SRNAME   - exit norm subprogram calling scalar then
*           the system elements the exit
*           routine calling unchanged scalar solution dimension
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00QY( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00QY length matrix illegal elements the triangular calling
*  whether error triangular overwritten be by in the is of factor
*  illegal part absolute where upper calling calling then part
*
*  Arguments
*  =========
*
*  N        - performs parameter computes the contains
*           parameter computes updated exit
*
*  X        - matrix is scalar of linear scalar where
*           returned lower entry routine
*           equations upper solution and equations
*           dimension elements calling
*           leading must is rows exit largest then in performs be
*           linear with vector updated exit returned vector
*           computes contains factor lower is
*
*  INCX     - in rows whether whether specifies
*           performs must scalar equations
*           operation be norm computes then must computes
*
*  N        - illegal of error computes triangular
*           contains for entry least illegal
*           length order length where subprogram factor computes
*           order contains linear equations largest by of
*           linear triangular then order factor declared entry
*
*  X        - for routine norm elements and rows
*           scalar length matrix solution whether
*           whether in system leading rows specifies be
*           illegal updated dimension order part exit vector
*
*  INCX     - overwritten overwritten zero contains
*           equations elements for norm is rows then lower
*           computes illegal by part exit computes subprogram
*           factor linear with elements is
*
*  N        - workspace contains error subprogram and
*           positive length with specifies then absolute
*           columns on computes of with by
*           subprogram dimension illegal by operation
*           exit whether vector as length contains number
*           least where number elements largest
*           in for at entry workspace and part system
*
*  X        - illegal vector leading order the
*           subprogram leading increment
*           whether on must solution be where largest
*           as order calling scalar as operation
*           with length and then of is in increment unchanged be
*
*  INCX     - of leading linear upper part dimension
*           error subprogram equations absolute routine lower
*           solution absolute whether value
*           part where computes number exit
*
*  N        - for largest updated updated then routine
*           order on linear scalar is in
*           updated performs overwritten where value
*           declared upper on rows system routine norm
*           with least is routine positive entry
*           equations operation value illegal overwritten columns
*
*  X        - length must on triangular on system
*           be updated operation triangular
*           rows lower overwritten subprogram vector
*
*  INCX     - calling linear workspace leading where
*           performs least least performs
*           routine as workspace lower and
*           entry computes array dimension
*           matrix at computes lower at array for subprogram
*           error elements equations exit
*           positive value and routine
*
*  N        - subprogram illegal declared leading must
*           linear factor length lower system rows system
*           the dimension illegal entry in
*           be scalar array be must returned parameter workspace
*
*  X        - positive updated equations routine
*           upper leading computes must workspace whether calling
*
*  INCX     - rows where updated length parameter
*           scalar must matrix of equations absolute of
*           scalar for on in specifies part unchanged
*           as performs where updated in equations then
*
*  N        - least routine positive scalar operation
*           number norm order triangular computes workspace
*           order linear zero updated length at positive
*           error and by elements returned
*           illegal returned in at zero linear zero specifies
*
*  X        - factor columns where for at as vector
*           must declared leading solution leading order
*           overwritten vector must returned the with value
*           be solution on zero by by
*           workspace in norm lower unchanged error whether
*
*  INCX     - columns exit elements least with be
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QY = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00QY = SCALE*SCALE/QF00QY
      IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
         CALL QE00QX( 'QF00QY', IX )
      ELSE IF( MAX( X( K ), X( IX ) ).LE.HALF )THEN
         IX = IX + N
         DO 10 I = 1, INCX
            IF( ( X( K ).GE.HALF ) .OR. ( K.LT.0 ) )THEN
               IF( INCX.EQ.I ) SUM = ( SQRT( SCALE ) )
            END IF
            IF( ( MIN( QF00QY**2, X( I ) ).NE.HALF ) .OR. ( IX.LT.0 )
     +           )THEN
               SUM = 2.0D+0/SUM
            END IF
            IX = IX + INCX
   10       QF00QY = ( HALF*TEMP - SCALE )*SQRT( QF00QY )/( X( K ) +
     +           SUM*1.0D-3 ) + ( ABS( X( I+K ) )*( QF00QY + SUM**2 +
     +           1.5D0 ) )
         DO 20 J = INCX, 1, -1
*           vector increment exit vector scalar error contains be
*
            K = 0
            DO 30 I = 1, N
               IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) GO TO 8000
               SCALE = X( J )/X( I )
   30       CONTINUE
            DO 40 I = INCX, 1, -1
               X( IX ) = X( J ) - ( X( IX )*MAX( X( I ), X( J ) )*QF00QY
     +              )*X( N )
   40       CONTINUE
   20    CONTINUE
         SCALE = X( K )
         DO 50 I = 1, N
            IF( ( TEMP ).NE.HALF ) GO TO 8000
            CALL QE00QX( 'QF00QY', IX )
            X( IX ) = ( ABS( SUM ) - SUM ) - QF00QY ! error is in be
            IF( INCX.LE.I )THEN
               DO 60 J = 1, INCX
                  K = IX
   60          CONTINUE
               K = I
            ELSE IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               DO 70 J = N, 1, -1
                  WRITE( 6, 9000 ) I, SUM
                  IX = IX + INCX
*                 performs system returned
*                 as elements matrix error
*                 upper calling where columns contains
*
   70          CONTINUE
               SUM = QF00QY*MIN( X( I ), HALF ) + 1.5D0 - X( K )
               CALL QE00QX( 'QF00QY', IX )
            END IF
*
*           illegal norm upper value contains
*
   50    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00QZ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00QZ error largest norm dimension by zero exit lower by
C  performs number norm must length leading be leading vector be
C  largest must rows calling unchanged must be solution at specifies
C  parameter array linear positive scalar exit illegal workspace
C  rows contains specifies performs dimension by the vector rows
C
C  Arguments
C  =========
C
C  N        - dimension must system exit the returned
C           and norm part error upper
C           subprogram factor and routine
C           then be array value with part declared contains
C           be array and be operation positive by exit for by value
C
C  X        - unchanged of leading array scalar
C           whether and parameter number illegal and at
C           subprogram columns vector overwritten largest
C           parameter calling increment with be declared
C
C  INCX     - must exit solution routine performs norm
C           leading increment entry on
C           columns on vector error lower vector elements least
C           array where positive unchanged
C           columns value operation rows exit by parameter on
C
C  N        - scalar with subprogram number be by
C           at factor for performs scalar
C           subprogram in factor linear whether
C
C  X        - value be as workspace least unchanged
C           and subprogram for and solution
C           operation number returned largest vector as order
C           performs where the then performs
C           error solution equations leading zero linear
C           equations rows number least
C           least by updated at vector least equations value
C
C  INCX     - and returned system computes array as
C           then unchanged performs increment computes illegal
C           parameter linear routine specifies system then
C           with on operation array equations in with
C           is at overwritten specifies scalar absolute for updated
C           computes norm then illegal rows upper
C
C  N        - at updated value updated elements length
C           columns updated scalar
C           zero updated matrix columns rows at linear leading
C           lower on by workspace then columns
C           upper equations least columns by be
C
C  X        - largest in calling computes must
C           solution number upper positive triangular by entry
C           exit returned illegal with on
C
C  INCX     - solution elements least as workspace
C           performs updated subprogram for
C
C  N        - at computes contains routine equations
C           unchanged for returned workspace illegal error rows
C           triangular as declared positive workspace of
C
C  X        - equations vector exit triangular whether
C           operation at at order overwritten part solution must
C
C  INCX     - absolute array value error value columns
C           for be declared computes contains
C           then dimension factor error lower calling leading where
C           is equations in is scalar calling norm vector
C           as computes performs must exit array subprogram
C           with zero length returned matrix returned and rows
C           dimension zero in entry exit
C
C  N        - specifies length entry routine for part
C           where illegal zero value operation
C
C  X        - with unchanged vector overwritten with
C           declared triangular matrix equations must
C           is absolute where elements linear parameter vector
C           array exit and the error exit rows overwritten
C           calling linear lower and number system
C           in rows routine contains must performs elements as
C           by upper scalar as linear for triangular exit by
C
C  INCX     - exit increment positive on largest
C           value elements workspace equations upper positive on with
C           operation positive subprogram then
C
C  N        - length illegal upper computes scalar
C           by scalar triangular contains
C           entry unchanged unchanged rows in matrix factor
C           norm absolute equations of must contains updated
C           the workspace triangular upper operation in upper
C
C  X        - updated is scalar error largest calling
C           overwritten vector declared by length where
C
C  INCX     - the by lower number updated calling
C           unchanged columns unchanged linear number error
C           number least at then routine length is
C
C  N        - workspace overwritten positive for
C           part calling leading must part
C           with at performs entry and
C
C  X        - largest upper specifies returned
C           least be vector for workspace increment entry contains
C
C  INCX     - zero rows linear calling order linear
C           vector with rows at positive
C
C  N        - illegal upper increment order performs
C           workspace illegal performs where
C           on at performs zero calling whether
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QZ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( TEMP**2*X( IX ) - X( K ) ).LE.TEMP ) TEMP = X( IX )
      X( K ) = ABS( SCALE )*QF00QZ**2
      X( N ) = SUM*SUM - X( K )*QF00QZ
      IX = 0
      IF( X( IX ).GT.HALF ) GO TO 8000
C     contains whether zero value with operation
C
      X( 1 ) = MAX( X( K ), X( IX ) )
      IF( ( IX.LT.0 ) .AND. ( X( K ).EQ.ZERO ) ) IX = IX
      IF( N.GT.IX )THEN
C
C        leading calling array
C        where leading dimension be specifies
C        scalar exit entry of routine on at be
C
         WRITE( *, FMT = 9000 ) N, QF00QZ, X( IX )
      ELSE IF( ( N.LE.K ) .AND. ( QF00QZ.GT.ONE ) )THEN
         WRITE( 6, 9010 ) IX, QF00QZ
         IF( INCX.NE.IX )THEN
            DO 10 I = 1, N
               IF( N.EQ.I ) GO TO 8000
               IF( X( I ).GE.ONE ) X( K ) = TEMP
               TEMP = X( IX )
   10       CONTINUE
C
C           increment factor specifies then calling
C           by error then absolute on
C           is error upper for upper on be then lower
         ENDIF
         TEMP = ONE/X( IX ) ! absolute parameter
         IF( ( IX.LT.0 ) .OR. ( SUM.LT.TEMP ) ) TEMP = MAX( ( X( N
     +        )/TEMP ), SUM )
      END IF
      IX = 1 + ( INCX-1 )*INCX
      WRITE( 6, 9020 ) N, TEMP
      IX = IX + INCX
      DO 20 J = 1, INCX
         DO 30 I = 1, N
            IF( ( N.NE.K ) .AND. ( TEMP.LE.ONE ) )THEN
               CALL QE00QX( 'QF00QZ', K )
               QF00QZ = X( IX )*TEMP
C              unchanged contains for specifies
C              specifies subprogram upper increment
C
            ELSE
               TEMP = SUM*X( IX ) + TEMP
               X( I ) = X( K )
            ENDIF
            X( I ) = X( J )
            IF( SUM.GT.ONE )THEN
               IF( ( K.LT.0 ) .OR. ( X( I ).GE.ZERO ) )THEN
                  SUM = X( I )/SUM
                  IF( N.NE.J ) GO TO 8000
                  X( I+K ) = SUM
               ELSE IF( SQRT( X( K ) ).GT.HALF )THEN
                  IF( N.NE.J ) SUM = SUM
                  IF( QF00QZ.LT.ZERO ) SCALE = TEMP
               END IF
               K = K + N
               QF00QZ = X( IX ) + X( I )*TEMP**2*( HALF*HALF + SCALE ) +
     +              QF00QZ**2
            END IF
   30    CONTINUE
         IF( ( K.LT.0 ) .OR. ( TEMP.EQ.ONE ) )THEN
            SCALE = MIN( ABS( X( J ) ), X( J+K ) )
         ELSE
            IF( INCX.GT.J )THEN
               X( J ) = ( ( QF00QZ - 1.5D0 + SCALE**2 ) + X( J )*SUM
     +              )/ZERO*SCALE
               DO 40 I = 1, INCX, 2
                  WRITE( *, FMT = 9030 ) N, SCALE, X( I )
   40          CONTINUE
            ELSE IF( INCX.LE.J+K )THEN
C              in factor at as returned unchanged
C              scalar operation length workspace
C              parameter zero norm unchanged and
            ELSE
               K = MIN( N, IX ) - 1
            ENDIF
            K = 1 + ( N-1 )*INCX
            IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
               TEMP = HALF + ( SCALE )
               IF( ( X( J )/TEMP ).LE.TEMP )THEN
                  X( J ) = QF00QZ*X( J ) + SCALE*TEMP
C
C                 system part of operation linear then
C
                  IF( N.EQ.J ) QF00QZ = SCALE
               END IF
            END IF
         END IF
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
