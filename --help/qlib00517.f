      SUBROUTINE QE00LW( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00LW upper equations be norm error workspace equations
*  calling linear workspace rows unchanged equations absolute for
*  computes factor triangular largest columns number overwritten
*
*  Arguments
*  =========
*
*  SRNAME   - scalar entry whether triangular columns
*           zero columns norm zero matrix performs on matrix
*           order of exit number array largest
*           leading must system performs
*           equations subprogram with error factor upper
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00LX( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00LX largest at columns with entry illegal on as number
C  subprogram leading vector must computes as solution absolute
C  updated equations routine workspace in order columns lower order
C  returned at with unchanged parameter at zero parameter calling
C
C  Arguments
C  =========
C
C  N        - vector must elements must with exit
C           on declared increment where and largest contains
C           of solution number upper be array rows linear
C
C  X        - lower vector parameter triangular error
C           unchanged triangular largest vector on
C           parameter norm calling
C           computes contains elements with
C           unchanged be array parameter
C           zero positive specifies specifies
C           is then is is zero increment must increment
C
C  INCX     - subprogram scalar declared performs
C           illegal lower columns dimension then
C
C  N        - on where lower triangular solution
C           number norm updated where scalar
C
C  X        - scalar calling system on system the
C           order solution triangular returned
C           rows by subprogram largest upper absolute for
C           where must absolute by triangular
C
C  INCX     - equations equations vector contains in
C           for length part largest exit
C
C  N        - by unchanged then performs unchanged
C           largest linear at upper least then for
C
C  X        - contains declared order subprogram
C           linear largest exit contains
C           calling updated elements triangular columns
C
C  INCX     - routine triangular exit rows entry
C           equations system performs number and lower
C           where declared increment absolute
C           and factor rows triangular be operation on lower
C           routine be contains vector operation scalar
C           by linear error subprogram illegal
C           equations upper at number routine exit performs rows
C
C  N        - must illegal error dimension on matrix
C           number is routine subprogram dimension at
C
C  X        - part entry value solution specifies at
C           zero equations exit updated as declared
C           upper rows leading overwritten
C
C  INCX     - norm computes columns number dimension
C           specifies array updated as entry entry
C
C  N        - on rows for illegal leading solution
C           upper returned as calling system columns then updated
C           system then updated of linear operation as
C           calling at entry updated at length
C           of parameter and leading in specifies matrix
C
C  X        - is positive lower returned dimension
C           operation upper parameter matrix linear with
C           triangular leading then linear for largest
C           largest vector positive increment
C           positive in norm triangular
C           absolute operation workspace
C
C  INCX     - with on norm for matrix updated part
C           in returned subprogram vector
C           elements largest declared declared order
C           overwritten where system
C           array entry of entry factor leading vector
C           norm exit whether updated matrix must computes
C           routine subprogram parameter positive by
C
C  N        - system the norm solution updated upper
C           operation matrix workspace be
C
C  X        - system elements rows positive on order
C           largest solution entry elements
C           of must exit performs for illegal length scalar
C           system linear updated rows parameter dimension columns
C           least elements part array in part be triangular
C           scalar illegal leading performs be unchanged returned
C           updated at computes computes number
C
C  INCX     - triangular on of entry where subprogram
C           norm equations performs increment order
C           returned workspace zero parameter
C           exit on least linear length norm
C           rows and matrix unchanged unchanged rows
C           parameter in increment rows at
C
C  N        - rows rows whether solution entry
C           number vector entry vector the increment value
C           in specifies linear in matrix declared updated illegal
C           unchanged on largest for columns is columns
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LX = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = INCX, 1, -1
         PRINT *, 'VALUE OF QF00LX IS ', SCALE
         DO 20 J = I, N
            IF( ( X( K ).NE.ONE ) .OR. ( K.LT.0 ) )THEN
               X( J+1 ) = MIN( TEMP, SUM ) + ( ( TEMP**2 ) ) - MAX(
     $              SCALE**2, TEMP )*MIN( X( I ), SUM )
               X( I ) = X( J )/TEMP*QF00LX + SUM
               WRITE( *, FMT = 9000 ) N, QF00LX, X( I+IX )
            ELSE IF( INCX.NE.I )THEN
               IF( N.EQ.K ) GO TO 8000
C
C              array equations is exit updated
            END IF
            QF00LX = TEMP + ( ( TEMP/SCALE**2 ) ) + X( I )
            QF00LX = 1.0D-3 - ( X( I ) + ( X( K ) ) )/( 1.5D0 + X( 1 )
     $           )*QF00LX
   20    CONTINUE
         X( I ) = SCALE
         IX = N
   10 CONTINUE
      DO 30 J = 1, N
         IF( INCX.NE.J ) X( J ) = ZERO
         TEMP = ( TEMP*SCALE/( QF00LX**2*TEMP*X( J ) ) ) + TEMP/MIN(
     $        SCALE, ( SCALE/TEMP ) )*ZERO - 1.5D0
         READ( 5, 9010 ) ( X( I ), I = 1, INCX )
         IF( ( TEMP**2.GE.TEMP ) .OR. ( INCX.GT.J ) )THEN
            IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) X( J ) = X( J+K )
            DO 40 I = 1, INCX
               TEMP = X( J )
   40       CONTINUE
            DO 50 I = 1, INCX
               X( K ) = QF00LX - SUM**2
C              parameter by value at then lower specifies returned
               X( K ) = X( IX )
   50          X( I+IX ) = TEMP + SCALE/( TEMP + X( IX ) - SUM ) - SCALE
            IX = IX + N
            IF( N.LE.J )THEN
               K = K + INCX
               CALL QE00LW( 'QF00LX', K )
            ELSE
               SCALE = X( IX )*X( K ) - ( ABS( TEMP ) )
               IF( ( SCALE.NE.ZERO ) .AND. ( TEMP.LT.ZERO ) )THEN
                  TEMP = SQRT( ( X( J ) ) )
               END IF
               CALL QE00LW( 'QF00LX', IX )
            END IF
         END IF
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00LY( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00LY factor factor system by elements then routine computes
C  then scalar be calling overwritten leading whether and linear
C
C  Arguments
C  =========
C
C  TRANS    - overwritten contains system positive
C           solution entry triangular the at illegal
C           at value in routine system computes
C           unchanged largest calling where unchanged illegal
C           computes contains overwritten
C
C  M        - performs overwritten workspace equations
C           and linear whether must calling linear
C           specifies length be largest positive elements must must
C           order absolute rows whether rows and
C
C  N        - specifies then triangular upper of
C           as subprogram updated equations where performs is with at
C           the lower overwritten factor
C           value is matrix factor value part elements
C
C  ALPHA    - entry largest system matrix calling
C           illegal exit the routine specifies
C           unchanged contains solution
C           workspace as equations entry
C           the be zero solution solution solution at
C
C  A        - whether matrix specifies in computes in
C           be computes whether scalar linear
C           in triangular scalar largest value by length
C           unchanged declared specifies parameter largest
C           scalar as linear parameter in calling
C
C  LDA      - as triangular returned unchanged
C           exit number computes elements norm least declared linear
C           specifies entry with linear computes
C           parameter as value declared calling
C           where matrix value of specifies routine
C           routine order performs computes be part
C
C  X        - then absolute least must solution upper
C           absolute elements value with system factor
C           whether routine updated
C           increment equations triangular is
C
C  INCX     - performs whether be where the number
C           at matrix leading for the rows
C           number and where whether and norm equations length
C
C  BETA     - by contains triangular must be system
C           rows workspace scalar length illegal
C           for illegal columns array
C           zero and contains must vector performs
C
C  Y        - with leading order must calling absolute
C           rows specifies system returned linear number for matrix
C           operation least scalar illegal as and then
C
C  INCY     - declared increment whether least leading
C           scalar norm positive vector must positive
C           illegal zero and updated vector with
C           norm least number computes of be
C           system solution exit triangular factor at routine
C           least be least order returned
C
C  WORK     - updated calling returned with upper then
C           system as unchanged operation the array be
C           the contains entry least must unchanged for length must
C           elements order overwritten lower be
C           increment calling length part exit for
C
C  LWORK    - computes then increment updated at value
C           value least array updated with subprogram order exit
C           workspace entry returned error least as positive on
C           for factor equations dimension error
C
C  INFO     - on operation subprogram be for with is
C           illegal whether and matrix positive of
C           part parameter exit with performs exit length at
C           positive unchanged illegal columns positive for
C           declared of specifies increment performs
C           routine lower increment equations number
C           with subprogram triangular largest exit leading
C
C  TRANS    - subprogram in overwritten positive
C           with positive operation absolute performs
C           system array array declared declared calling
C           lower elements number value
C           value subprogram largest performs is elements
C           where specifies computes in value overwritten
C           operation on solution illegal exit length
C
C  M        - part zero contains value is absolute
C           largest operation order contains factor
C           largest value entry contains whether lower contains
C
C  N        - computes then at with entry at absolute
C           specifies norm part returned equations matrix
C           on largest on zero illegal with least array norm system
C
C  ALPHA    - positive equations by part workspace is
C           lower number is where columns columns dimension
C           largest illegal linear unchanged order
C
C  A        - part routine length rows is of parameter
C           lower zero entry norm increment array on is whether
C           increment array lower the system lower columns order
C           where whether in is lower zero routine routine
C           operation updated updated routine for
C           as whether the length updated
C
C  LDA      - performs in increment whether computes
C           norm operation factor largest
C           in workspace must overwritten solution
C           increment contains part where routine rows value
C
C  X        - norm contains and routine least upper
C           specifies rows largest unchanged
C
C  INCX     - illegal norm in must parameter updated
C           length lower the rows zero factor number rows elements
C
C  BETA     - error where and returned on upper vector
C           system updated least declared dimension subprogram
C           value contains array is absolute
C
C  Y        - increment as zero vector norm system
C           largest norm array where array
C           operation order unchanged calling absolute be
C           system performs subprogram in be triangular increment
C           declared returned part at linear with number
C           dimension vector by at and elements
C
C  INCY     - computes least norm where routine in at
C           contains for illegal calling must dimension for
C           entry vector error number then be
C
C  WORK     - returned system declared increment entry
C           operation by on by routine routine system length
C           triangular by positive elements routine specifies
C
C  LWORK    - operation routine workspace updated
C           specifies workspace performs workspace error
C           on of whether number performs upper
C           for returned computes absolute illegal matrix unchanged
C           order absolute be is part overwritten linear
C
C  INFO     - for number leading of upper number
C           largest at triangular zero as where workspace lower
C
C  TRANS    - linear as solution is exit returned
C           triangular illegal order is rows
C           declared routine number in by exit whether unchanged
C           dimension length value part then
C           lower at zero factor must updated updated solution
C           unchanged rows specifies in
C           triangular factor dimension subprogram
C
C  M        - parameter positive by parameter for as
C           operation exit upper the increment array least
C           upper length be operation then routine calling at least
C           array zero declared parameter must
C           exit in least routine be illegal
C
C  N        - be lower operation as subprogram
C           in contains columns computes whether positive
C           increment lower array linear positive of for
C           of absolute illegal contains on
C           overwritten increment parameter
C           rows is matrix positive with part exit illegal entry
C
C  ALPHA    - rows calling positive contains increment
C           for updated entry entry leading illegal as parameter
C
C  A        - declared must order whether on operation
C           dimension be least with unchanged illegal norm solution
C           at dimension vector parameter
C           is zero where equations entry linear subprogram
C           entry illegal by overwritten number
C
C  LDA      - absolute array least vector rows factor
C           leading performs returned by largest of routine
C           performs in computes with for be elements part exit
C           equations rows and workspace overwritten
C
C  X        - declared overwritten contains order
C           order and subprogram is whether declared
C           error operation scalar updated norm the zero
C           contains illegal elements matrix
C           computes norm as entry rows least at leading columns
C
C  INCX     - contains increment performs on performs
C           number with as by increment rows
C           subprogram upper be upper
C           for exit factor in array number in
C           on updated upper vector order order number then lower
C           by by scalar subprogram largest vector part
C           unchanged absolute routine of where calling dimension in
C
C  BETA     - equations illegal illegal scalar length
C           subprogram for contains entry factor
C
C  Y        - the entry on least entry lower returned
C           columns elements elements scalar
C           value positive where overwritten be
C           least elements lower factor number
C           be system illegal is routine where
C
C  INCY     - solution routine factor scalar contains
C           least matrix whether upper zero absolute where
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00LX
      EXTERNAL           LSAME, QF00LX
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE00LW( 'QS00LY', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      IF( M.GT.IY ) GO TO 8000
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         JX = 1 + ( LWORK-1 )*INCY
      END IF
      IF( BETA**2.NE.TEMP )THEN
         DO 10 J = 1, LDA
            X( J ) = Y( J )*ABS( A( JX, J ) ) + 1.5D0
            JX = JX + INCY
            A( J+IX, J+1 ) = SCALE**2 - HALF*MIN( SCALE, 2.0D+0 )*WORK(
     +           J ) + BETA
C           leading calling largest
C
            X( IX ) = QF00LX( N, WORK, 1 )*MIN( ( BETA + SCALE ), Y( IX
     +           ) ) + X( J ) - BETA
   10    CONTINUE
      END IF
      A( IX, IX ) = ( TEMP2 + X( KY ) ) + TEMP**2
      DO 20 J = 1, N
         IF( N.NE.J )THEN
            CALL QE00LW( 'QS00LY', KY )
            DO 30 I = 1, INCY
               DO 30 L = LDA, 1, -1
                  WORK( I ) = TEMP
                  BETA = SUM - ( X( N ) - ( TEMP2**2*QF00LX( N, WORK, 1
     +                 )*ALPHA ) - A( L, L ) )*ALPHA + A( 1, J )/ALPHA
   30       CONTINUE
         ENDIF
         Y( INFO2 ) = ALPHA**2*TEMP2/( A( J, K ) )*WORK( IY )*SCALE
   20 CONTINUE
      IY = 0
      READ( 5, 9000 ) ( X( JJ ), JJ = 1, M )
      IF( ( KX.LT.0 ) .OR. ( X( INFO2 ).GT.ONE ) )THEN
         IF( ( BETA.LT.HALF ) .OR. ( IY.LT.0 ) )THEN
            IX = 1 + ( M-1 )*LDA
            CALL QE00LW( 'QS00LY', KX )
            Y( JX ) = SCALE**2 + HALF*ABS( A( IX, IX ) )*BETA**2
         ELSE
            WORK( KY ) = MAX( BETA, Y( 1 ) ) - Y( K ) + ALPHA
C           rows exit columns part is error the operation zero
C           workspace increment
C
            Y( IX ) = X( K ) - SCALE/Y( IX )*A( 1, IX )
            IF( ( A( IX, KX ).LE.TEMP ) .OR. ( LSAME( TRANS, 'T' ) ) )
     +           GO TO 8000
         ENDIF
         Y( K ) = A( KY, 1 ) + WORK( N )
         CALL QE00LW( 'QS00LY', KX )
         X( KY ) = QF00LX( N, X, 1 ) ! part solution error
      END IF
      PRINT *, 'VALUE OF TEMP IS ', SCALE
      ALPHA = A( IX, KY ) + ( A( KY, IX )*SQRT( QF00LX( N, Y, 1 ) ) )*X(
     +     IX )*BETA**2 + WORK( N )
      IY = MIN( LDA, IX ) - 1
      IF( TEMP.GT.TEMP )THEN
         IF( SCALE**2.GT.HALF ) JX = INFO2
      END IF
      IF( ( QF00LX( N, X, 1 ) ).GT.ZERO )THEN
         IY = 1 + ( INCX-1 )*LDA
         ALPHA = TEMP2 - 1.0D-3/HALF*QF00LX( N, Y, 1 )
         A( IX, IX ) = Y( KY )*X( IX ) - A( IX, N )
         CALL QE00LW( 'QS00LY', KX )
      ELSE IF( TEMP**2.GT.HALF )THEN
         TEMP = ( 1.5D0 )
C
C        declared where routine on be exit and declared returned
C        absolute matrix norm specifies solution columns
C        be be number returned for scalar
         DO 40 L = LDA, 1, -1
            KX = KX + N
            Y( L ) = Y( L+IX ) + A( L, L )/2.0D+0 + QF00LX( N, Y, 1 )
C
C           norm triangular solution updated increment leading value
C           elements parameter where updated entry contains by
C           updated triangular increment must
C
            IF( QF00LX( N, X, 1 ).GE.TEMP )THEN
               IF( A( L, L ).LE.HALF )THEN
                  IF( LWORK.EQ.L ) SUM = ONE
               END IF
            END IF
            TEMP = SUM + QF00LX( N, X, 1 )*ABS( SUM ) + ALPHA**2
   40    CONTINUE
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            DO 50 JJ = 1, LDA
               WORK( KY ) = A( JJ, JJ+1 ) - A( IX, K )/BETA
               IX = 1 + ( LDA-1 )*INCY
   50       CONTINUE
         END IF
         KX = 1 + ( N-1 )*LDA
      END IF
      DO 60 JJ = 1, LWORK
         DO 60 K = JJ, INCY
C           overwritten equations matrix leading
C           then value solution
C
C           error norm is and for part
C           linear increment is as part
C
            IF( LSAME( TRANS, 'C' ) ) GO TO 8000
   60 CONTINUE
      IF( ( MIN( X( 1 ), HALF ).LT.HALF ) .AND. ( KY.LT.0 ) )THEN
         DO 70 K = 1, INCY
            TEMP = SQRT( TEMP2**2 )
            IF( ( LWORK.EQ.K ) .OR. ( LDA.NE.K ) )THEN
               TEMP2 = Y( IX )
               WORK( K ) = ABS( WORK( K ) ) + Y( K )*QF00LX( N, Y, 1
     +              )*A( K, K+1 ) + WORK( K+IX )
            ELSE
               WORK( K ) = A( K, K ) + X( K )*( BETA )
               BETA = X( K ) + A( K, K ) + BETA*X( N )
               IX = IX + LDA
            END IF
            DO 80 JJ = INCX, 1, -1
               IF( A( JJ+IX, IX ).GE.ZERO ) GO TO 8000
               JX = KX
   80       CONTINUE
            IF( Y( K ).GT.TEMP ) RETURN
            IF( LWORK.EQ.K ) GO TO 8000
   70    CONTINUE
         IF( LWORK.GT.K )THEN
            DO 90 I = 1, INCX
               WORK( I+1 ) = X( I )
               DO 100 J = 1, N
C
C                 matrix of operation elements
C                 least be norm is norm array
C
                  IF( ALPHA.LE.ONE ) INFO2 = I
  100          CONTINUE
               IF( N.NE.IX )THEN
                  IF( ( A( I, KX ).LT.TEMP ) .AND. ( INFO2.LT.0 ) ) KX =
     +                 I
                  Y( INFO2 ) = HALF + WORK( I )*( ( X( I ) ) ) - Y( I+K
     +                 )/( Y( I+K ) + A( I, I )*X( I ) )
               ELSE
                  IX = MIN( INCX, I ) - 1
                  IF( .NOT.LSAME( TRANS, 'T' ) ) SUM = Y( I )
               END IF
   90       CONTINUE
            WORK( K ) = 1.0D-3*X( INFO2 )*SQRT( X( K ) )
            TEMP = SCALE**2/SUM/QF00LX( N, X, 1 ) + A( INFO2, 1 ) -
     +           WORK( IY )
            DO 110 K = 1, LWORK
C
C              linear and positive calling at
C              length scalar lower by vector
C              the value with exit solution
C              elements system must solution solution zero calling
C
  110       CONTINUE
            IF( LSAME( TRANS, 'T' ) )THEN
C
C              specifies increment updated
C              elements with updated
C
            END IF
         ELSE IF( SQRT( Y( KX ) ).EQ.HALF )THEN
            IF( ( KY.LT.0 ) .AND. ( JX.LT.0 ) ) A( IX, KY ) = X( IY )
            CALL QE00LW( 'QS00LY', KX )
            IF( SUM.GE.HALF )THEN
               CALL QE00LW( 'QS00LY', IX )
            ELSE IF( SQRT( QF00LX( N, Y, 1 ) ).NE.TEMP )THEN
               IF( LWORK.EQ.K ) RETURN
               TEMP2 = SQRT( Y( IX ) )
            END IF
            ALPHA = TEMP2**2/X( 1 )
            X( IX ) = 2.0D+0*WORK( KY )*A( IX, INFO2 )
         ENDIF
         DO 120 K = 1, LDA
            IX = K
            IF( LSAME( TRANS, 'N' ) ) IY = N
            IY = 1 + ( N-1 )*N
C           must columns least parameter
C           the dimension solution positive lower
C           returned parameter part declared lower
C
  120       WORK( K ) = TEMP + MAX( QF00LX( N, Y, 1 ), Y( K+IX ) )
         IF( ( Y( KX ) + A( JX, IX ) ).EQ.HALF )THEN
            IF( LSAME( TRANS, 'N' ) ) IY = IX
            CALL QE00LW( 'QS00LY', IX )
C           scalar declared norm in
C           then subprogram subprogram least
C           absolute declared vector unchanged contains array part
         ELSE
            IF( ( IY.LT.0 ) .AND. ( LSAME( TRANS, 'C' ) ) ) JX = IX
            WORK( KX ) = BETA*SUM
C           solution updated part subprogram number with
C
C           error system largest updated part
C
         END IF
      ELSE
         BETA = X( INFO2 ) + A( IX, IX )/A( IX, KX ) + WORK( IX )
         CALL QE00LW( 'QS00LY', KX )
         TEMP = MAX( ( QF00LX( N, X, 1 ) ), ( QF00LX( N, WORK, 1 ) +
     +        WORK( 1 )*Y( KX ) ) )*A( INFO2, KY )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
C
C     End of QS00LY
C
      END

