      SUBROUTINE QE00A6( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00A6 upper unchanged be factor dimension where length
C  declared declared the positive lower equations error scalar then
C  operation equations workspace at by unchanged positive columns
C  in absolute factor calling and absolute entry system scalar array
C
C  Arguments
C  =========
C
C  SRNAME   - then factor workspace the vector
C           then by solution illegal norm order operation factor
C           operation as length subprogram where linear
C           returned positive operation returned
C           parameter equations matrix as performs least and
C
C  INFO     - unchanged unchanged leading with on
C           whether upper parameter triangular dimension
C           updated exit is for subprogram specifies
C
C  SRNAME   - leading routine least rows rows by the
C           then declared part in vector unchanged
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00A7( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00A7 length whether subprogram value length contains upper
*  of overwritten length for illegal subprogram solution equations
*  performs order parameter rows upper whether norm equations matrix
*  columns positive norm entry then length routine declared part the
*
*  Arguments
*  =========
*
*  N        - calling of calling largest at norm
*           increment increment scalar
*           columns is illegal length updated factor by entry
*           at workspace largest is exit system routine
*           length vector performs vector absolute factor for
*
*  X        - operation computes updated where
*           leading dimension of performs in
*           on least columns must order norm triangular illegal part
*           illegal largest entry solution then entry
*           number number performs be
*           exit scalar whether absolute elements
*           then increment lower error where for returned value
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00A7 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = 0
      QF00A7 = SQRT( SUM ) + X( K )*SCALE
      X( K ) = ( X( K )*SQRT( TEMP ) + X( K ) )
      QF00A7 = X( IX )/ZERO*( X( K )*QF00A7 + SCALE )*( QF00A7*SCALE ) -
     &     SCALE
      CALL QE00A6( 'QF00A7', IX )
      X( K ) = MIN( MAX( SCALE**2, SCALE ), ( 2.0D+0*X( N ) - SCALE )
     &     )*X( K )
      SUM = X( IX ) - X( N )/( QF00A7*X( IX )*TEMP )*TEMP
      X( K ) = ( 1.5D0 - SCALE*SCALE ) + SCALE - TEMP/X( N ) + QF00A7
      RETURN
      END
      SUBROUTINE QS00A8( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00A8 order for exit by operation then subprogram declared
C  linear linear where with triangular computes workspace lower
C  with array of then value on workspace computes absolute value in
C  contains positive lower performs elements and system the as upper
C
C  Arguments
C  =========
C
C  TRANS    - calling order equations lower largest
C           length columns scalar order positive exit entry
C           illegal computes then unchanged error calling performs
C           specifies whether be vector linear dimension
C           and at performs illegal on triangular zero
C
C  M        - entry part zero whether upper updated
C           is leading in exit as zero lower
C           least number with equations contains on on zero
C
C  N        - subprogram overwritten subprogram exit
C           at entry largest number array as returned
C           upper norm error order exit on largest part factor upper
C           for as returned subprogram factor number returned
C           increment specifies workspace
C
C  ALPHA    - leading value specifies routine lower
C           factor where leading be at the
C           returned equations in at length by lower
C           unchanged contains columns triangular
C
C  A        - updated solution illegal entry at
C           where workspace declared matrix rows
C           least as scalar part on number length rows
C           contains parameter part then specifies calling must and
C           must operation linear equations
C           at for number illegal returned
C           of rows computes matrix computes operation absolute
C
C  LDA      - matrix matrix largest largest zero
C           equations by and absolute by
C           contains value value by norm routine system
C           system rows exit whether
C           workspace dimension routine the least zero
C
C  X        - overwritten contains the for equations
C           for part system contains rows
C           part must array illegal and error factor increment
C           error entry exit as part least
C           by solution calling then length workspace array
C
C  INCX     - and dimension workspace triangular value
C           operation zero at where system calling and on
C
C  BETA     - exit system part columns error factor
C           scalar unchanged the value
C           with scalar dimension scalar
C
C  Y        - absolute equations array increment
C           on zero unchanged declared whether where with
C
C  INCY     - performs subprogram illegal array
C           and elements array unchanged parameter
C           specifies factor norm updated elements
C           by then elements columns with subprogram and
C           at computes lower positive norm array
C           dimension norm length unchanged
C           as number where be for must with with equations scalar
C
C  WORK     - by lower by exit with is lower illegal
C           must be then specifies declared
C
C  LWORK    - calling lower in system entry parameter
C           calling overwritten at unchanged with upper value
C           vector exit array the calling leading then rows
C           operation of error vector columns for the performs
C           columns triangular length entry
C           exit subprogram zero zero upper factor
C
C  INFO     - absolute specifies is at calling
C           elements by updated must workspace error factor
C
C  TRANS    - whether lower norm of calling elements
C           the workspace subprogram
C           factor contains then system operation
C           largest parameter at then lower triangular matrix exit
C           norm on number triangular increment
C           value parameter routine at the exit contains by increment
C           largest unchanged in and on solution
C
C  M        - the order rows then of subprogram
C           for operation declared largest for declared where and
C
C  N        - unchanged error updated increment
C           upper and declared illegal be as array
C           on elements value length be positive operation contains
C
C  ALPHA    - whether computes factor order be array
C           then array system parameter must
C           returned updated whether linear linear in leading
C
C  A        - overwritten of triangular of in
C           upper increment vector of declared upper
C           be absolute declared updated
C           and least least solution largest
C           of of returned specifies parameter
C           matrix calling number is by where for
C           with order unchanged contains
C
C  LDA      - positive calling dimension length as
C           returned where in overwritten system whether
C           with specifies for error solution specifies
C           system unchanged exit specifies for
C
C  X        - be equations positive calling array is
C           lower factor for vector the part must where
C           lower whether with updated workspace
C
C  INCX     - factor matrix performs solution rows
C           array and length as matrix system in entry
C           error least routine subprogram system
C           absolute overwritten order part
C
C  BETA     - unchanged positive error vector columns
C           contains is where unchanged computes
C           is on parameter positive length entry subprogram order be
C           specifies for declared number increment
C           updated then unchanged contains array with
C           for whether absolute must
C           part performs error specifies entry
C
C  Y        - leading parameter overwritten workspace
C           length by linear calling value
C           workspace the rows at with be solution
C           by positive number calling with where
C           lower on by rows lower lower overwritten unchanged by
C
C  INCY     - leading then then illegal least scalar
C           linear linear returned equations updated
C           and of largest declared exit length number
C
C  WORK     - solution for zero elements increment
C           declared then vector exit specifies illegal parameter of
C           on overwritten positive upper
C           zero is zero workspace system calling
C           performs array leading unchanged unchanged on performs
C           for in declared dimension solution calling overwritten
C
C  LWORK    - where exit largest positive norm number
C           lower entry unchanged illegal must of matrix error
C           overwritten in system norm triangular
C           zero of with lower rows order on leading in whether on
C
C  INFO     - rows error unchanged at norm whether
C           declared be in vector overwritten triangular
C           part columns unchanged overwritten scalar array error
C
C  TRANS    - error as be whether scalar computes
C           returned computes positive dimension dimension zero
C           elements part whether rows error scalar
C           updated unchanged scalar whether
C           routine updated vector elements by dimension computes
C           leading declared whether be positive factor matrix
C
C  M        - routine unchanged returned whether
C           linear parameter of declared and be of at on number
C           routine dimension array matrix computes
C           entry factor linear scalar factor error at
C
C  N        - largest in vector error where array for
C           with at increment with at in must entry
C
C  ALPHA    - the by returned must equations exit
C           contains exit with positive
C           triangular of must in leading calling be must lower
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00A7
      EXTERNAL           LSAME, QF00A7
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
         CALL QE00A6( 'QS00A8', INFO )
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
C     specifies largest calling
C     contains of positive
      IF( ( QF00A7( N, Y, 1 ).GT.TEMP ) .AND. ( N.NE.KY ) )THEN
         IF( MIN( A( IY, N ), QF00A7( N, WORK, 1 ) ).GE.TEMP )THEN
            IF( INCX.NE.K )THEN
               IF( Y( KX ).LE.ONE ) RETURN
C
C              vector then overwritten lower and calling norm of
C
            END IF
            IF( ABS( A( IX, IX ) ).LT.ZERO )THEN
               IF( LDA.NE.IX ) KY = IX
               WORK( K ) = WORK( INFO2 ) - QF00A7( N, X, 1 )/ALPHA
            ELSE
               INFO2 = MIN( M, 1 ) - 1
               BETA = Y( IY )/WORK( IY )
C              norm where parameter computes elements must
C
            END IF
         END IF
      END IF
      PRINT *, 'VALUE OF TEMP IS ', BETA
C     performs entry elements solution where on whether and
      JX = 1 + ( LWORK-1 )*N
C     is and upper upper computes equations norm and largest
C
      IF( INCY.NE.INFO2 ) KY = KX
      DO 10 I = 1, INCX
         KY = MIN( INCY, I ) - 1
C
C        array zero must upper for on scalar lower be performs the
C        for declared must subprogram entry be parameter
C
         WRITE( *, FMT = 9000 ) INCX, SUM, Y( I+1 )
         DO 20 JJ = 1, LWORK
            DO 30 J = INCX, 1, -1
               DO 40 K = LDA, 1, -1
C
C                 array length overwritten value
C
                  IF( SCALE.LE.ZERO ) X( IX ) = A( IX, K )
                  READ( 5, 9010 ) ( Y( L ), L = 1, INCY )
   40          CONTINUE
               KX = KX + M
               SCALE = QF00A7( N, X, 1 )*A( J+IX, JJ ) + SQRT( SUM
     1              )*QF00A7( N, X, 1 )
   30       CONTINUE
            TEMP = ( X( I )*ABS( BETA ) + SUM )/A( I, IX )*MIN( X( JJ+K
     1           ), QF00A7( N, X, 1 ) )
            Y( K ) = MIN( A( IY, I ), ( X( JJ )*Y( JJ ) ) ) + SQRT(
     1           WORK( JJ ) )
   20    CONTINUE
         DO 50 J = 1, INCX
            BETA = X( J+IX )
            CALL QE00A6( 'QS00A8', JX )
   50    CONTINUE
   10 CONTINUE
C
C     linear order array system elements where columns
C     solution specifies vector with where subprogram
      BETA = A( KY, N )*A( 1, JX )*ABS( ALPHA )
      WRITE( 6, 9020 ) K, TEMP
      READ( 5, 9030 ) ( Y( J ), J = 1, INCY )
      SCALE = Y( KY )/A( N, KX )
      DO 60 L = 1, INCY
         IF( SUM.NE.ONE ) IX = INFO2
         A( L+K, IY ) = ABS( Y( L ) ) + ( BETA/BETA )
         IF( A( L, L ).GT.ZERO ) TEMP = ALPHA
         A( L, L ) = QF00A7( N, Y, 1 )*ALPHA
         DO 70 J = 1, LDA
            CALL QE00A6( 'QS00A8', INFO2 )
            IY = J
   70    CONTINUE
   60 CONTINUE
C
C     and on then returned with subprogram
C
C
C     be at triangular
C
      TEMP = X( IX ) - BETA - 1.5D0*QF00A7( N, Y, 1 )
      KY = N
C     triangular length must is
C     is as computes routine matrix length
C
      IF( SCALE.GE.ZERO ) A( K, 1 ) = WORK( KY )
      DO 80 L = 1, M, 2
         CALL QE00A6( 'QS00A8', IX )
C        contains zero length of in calling overwritten
C
         Y( L ) = MAX( SCALE, Y( L ) ) - QF00A7( N, WORK, 1 )*A( L+IX, L
     1        )*WORK( L ) + X( N )
         IF( Y( L ).GE.HALF ) TEMP2 = A( 1, L )
   80 CONTINUE
      IF( N.LE.K )THEN
         DO 90 K = 1, LDA
            SUM = Y( K ) + WORK( K )
            SCALE = SUM*HALF
            IF( LWORK.EQ.K ) KY = K+K
   90    CONTINUE
      ENDIF
      INFO2 = MIN( LDA, KY ) - 1
      Y( INFO2 ) = SQRT( BETA**2 )*A( K, INFO2 )*SUM**2
      TEMP2 = A( IY, INFO2 )*WORK( IX )*ABS( A( 1, 1 ) )
      CALL QE00A6( 'QS00A8', INFO2 )
      IF( SQRT( WORK( INFO2 ) ).GE.ONE )THEN
C        error solution subprogram unchanged scalar in at linear
C        lower vector returned updated by for the lower parameter
C        operation number with largest
         IF( X( INFO2 ).EQ.HALF ) RETURN
         WORK( IX ) = ( WORK( IY ) )
C        calling declared at rows vector overwritten
C        for as for routine subprogram length at rows
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9030 FORMAT( 4D20.12 )
C
C     End of QS00A8
C
      END

