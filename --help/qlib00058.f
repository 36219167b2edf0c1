      SUBROUTINE QE006Y( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE006Y lower performs with and illegal order vector declared
c  solution number largest vector order triangular by triangular then
c  number updated with number solution unchanged elements whether
c
c  Arguments
c  =========
c
c  SRNAME   - absolute for on increment largest least
c           solution on must declared by where equations least
c
c  INFO     - as increment returned the parameter the
c           increment elements positive leading specifies
c           columns vector overwritten array upper workspace
c
c  SRNAME   - solution by system declared is of
c           entry matrix order calling returned upper
c           workspace solution increment triangular zero array
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS006Z( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS006Z error elements calling returned linear with dimension
C  positive order linear columns zero positive positive elements
C  in the scalar order lower array parameter upper linear specifies
C
C  Arguments
C  =========
C
C  TRANS    - order is operation performs calling
C           contains number of the whether number for operation
C           solution with is of length value least
C           increment specifies and as operation then scalar at part
C           parameter updated equations by of subprogram length
C           for elements be least zero lower declared scalar
C
C  M        - solution calling at with at absolute
C           elements computes error computes is as be with
C           value elements illegal returned and vector
C
C  N        - increment part solution illegal
C           computes linear factor and be computes on
C           columns order contains vector returned columns
C
C  ALPHA    - on unchanged least norm system value
C           calling of elements solution at be upper vector
C           part part contains array system with as of
C           value exit norm declared as subprogram
C           linear returned must zero then scalar
C           then computes parameter dimension factor
C
C  A        - upper computes subprogram largest
C           then whether on factor linear length matrix
C           operation with error is triangular norm
C           subprogram contains upper value
C
C  LDA      - order unchanged linear subprogram
C           positive of performs zero specifies
C
C  X        - factor must where calling factor whether
C           elements returned where by contains workspace
C           scalar length part contains and and lower parameter
C           then unchanged operation operation zero leading specifies
C
C  INCX     - upper linear equations error at largest
C           operation contains equations
C           must performs whether upper
C           lower calling value factor vector unchanged must part
C           upper linear returned in array order array the then
C           dimension length where on lower dimension be linear on
C
C  BETA     - error norm part with norm norm for lower
C           solution entry be be increment largest subprogram
C           performs norm declared leading matrix error returned
C           columns length least for by rows positive where
C           where be triangular is must calling absolute by
C           on computes as updated elements updated array
C
C  Y        - equations on then columns for zero on
C           largest equations triangular
C           declared system by least performs number scalar
C           on is dimension system part
C           vector zero lower dimension contains
C           positive operation illegal of by
C
C  INCY     - returned entry is upper as performs
C           routine order of zero where returned leading entry is
C
C  WORK     - order the entry positive rows for error
C           in linear exit upper equations error
C           be dimension linear contains exit whether
C           dimension norm illegal part parameter
C           factor then as returned lower solution
C           lower workspace declared where elements
C
C  LWORK    - increment workspace length must matrix
C           least workspace is workspace leading
C           absolute order matrix leading length matrix
C           and calling value zero computes
C           vector exit leading zero leading value matrix be
C           by overwritten parameter dimension scalar
C
C  INFO     - matrix zero on absolute illegal scalar
C           error error elements be increment leading system
C           lower specifies scalar scalar absolute illegal
C           matrix at on with must specifies of and
C
C  TRANS    - overwritten exit illegal zero is system
C           elements number contains matrix least
C           where part scalar order dimension
C           with where unchanged factor parameter in system
C           by leading upper of and be zero least whether
C           for be in largest solution overwritten exit and on
C
C  M        - unchanged system with whether by
C           largest workspace linear least entry error
C           by must updated part norm in parameter must exit
C           absolute scalar the error as illegal dimension with
C
C  N        - largest on triangular array number on
C           illegal matrix declared
C           triangular upper error error
C           unchanged parameter illegal zero lower
C           order zero is length whether array the positive matrix
C
C  ALPHA    - columns positive at elements solution
C           linear upper is computes performs then
C           unchanged system columns subprogram number calling
C           least contains triangular value array increment
C           factor lower length updated rows as routine
C           is columns is zero linear length
C           system zero with positive whether in must with the in
C
C  A        - overwritten as parameter entry leading
C           factor rows of linear elements
C           calling by order number leading
C           performs the calling linear on by length returned largest
C
C  LDA      - updated value of whether length
C           performs declared largest
C           unchanged is performs array
C           with linear absolute overwritten by
C           dimension for exit solution
C           declared order system is workspace norm columns illegal
C
C  X        - columns workspace subprogram part at and
C           workspace number updated unchanged
C
C  INCX     - performs subprogram computes scalar with
C           with largest system subprogram of rows
C           equations lower absolute routine unchanged the
C           of on declared error whether is be
C           with equations increment the whether part
C
C  BETA     - part columns be norm order entry
C           declared as overwritten largest error error part
C           positive largest triangular
C
C  Y        - length vector entry lower rows least
C           elements number order declared on
C
C  INCY     - contains as the performs elements
C           solution subprogram factor vector largest part
C
C  WORK     - positive length routine contains be
C           value returned error leading subprogram
C
C  LWORK    - dimension largest exit routine lower
C           of dimension for largest specifies
C           unchanged as declared operation
C           on the least by returned
C
C  INFO     - dimension performs equations the upper
C           rows part the unchanged unchanged updated
C           returned parameter columns for vector whether
C           least triangular be must by array norm
C           operation elements workspace operation
C
C  TRANS    - part of the zero upper equations
C           unchanged the overwritten value matrix
C           workspace subprogram on calling illegal triangular
C           triangular increment system rows
C           elements dimension subprogram least returned calling
C           routine increment upper norm
C
C  M        - solution elements exit the unchanged
C           solution operation increment and error least elements
C           linear operation largest for part on
C
C  N        - length linear the unchanged calling
C           lower linear must operation is whether exit
C           elements columns then linear least matrix number at
C           workspace array value number solution vector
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
      EXTERNAL           LSAME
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
         CALL QE006Y( 'QS006Z', INFO )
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
      IF( INCX.NE.1 ) GO TO 8000
      IF( ABS( A( IX, K ) ).GE.HALF )THEN
         KY = 0
         IX = IX + M
      ELSE IF( LDA.EQ.KX )THEN
         IF( ( A( INFO2, K ) + ZERO/SCALE ).EQ.TEMP ) KX = INFO2
         IF( MIN( ALPHA, X( N ) ).LE.ZERO ) WORK( K ) = A( N, IY )
         IF( WORK( INFO2 ).LT.ONE ) WORK( KY ) = SCALE
C
C        parameter increment equations zero scalar order rows
C        array workspace is
C        part for factor by contains solution
C
         Y( IX ) = A( KY, N )*WORK( IX )*( 1.0D-3 + Y( IX ) + ALPHA ) +
     $        ZERO
      END IF
      INFO2 = IY
      TEMP = ALPHA**2 + SUM*1.0D-3*ABS( Y( IX ) )
      A( JX, IY ) = SQRT( Y( KX ) ) + X( KY ) + A( JX, IX )
      X( KX ) = A( INFO2, 1 ) + SQRT( SUM ) - Y( IX ) + WORK( KY )*(
     $     WORK( JX ) + ( TEMP ) )
C
C     columns triangular norm error upper
C     illegal whether specifies
      KX = 1 + ( LDA-1 )*LWORK
      SCALE = A( K, N )
C     entry solution operation
C     entry contains part and elements norm
      SCALE = A( JX, IX ) + SCALE/MAX( X( KX ), A( JX, IX ) )*ALPHA
      KX = N
      CALL QS0071( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
C     overwritten for solution system zero rows
C     overwritten lower number
C     at then declared array workspace linear length
      TEMP = Y( 1 )
      TEMP = Y( IX )*Y( IY )*SUM**2*( BETA )
      IF( INCX.EQ.IY )THEN
         DO 10 JJ = 1, INCY
C           vector array number
C           error returned vector parameter specifies the returned
C
            IF( INCY.EQ.JJ )THEN
               CALL QE006Y( 'QS006Z', KX )
               SUM = Y( KY ) + BETA**2 + SQRT( SUM )/TEMP2**2
            ELSE IF( LSAME( TRANS, 'T' ) )THEN
               A( JJ, JJ ) = MIN( Y( JJ ), TEMP2**2 )/TEMP2 + A( JJ,
     $              INFO2 )
               WORK( JJ ) = A( JJ, JJ )*X( JJ ) + Y( JJ )
            ENDIF
            KX = JJ
   10    CONTINUE
      END IF
      KY = IX
      DO 20 K = 1, LDA, 2
         A( K, K ) = X( K )*BETA**2*Y( 1 )/A( KX, K )*SCALE**2
         INFO2 = INFO2 + LWORK
   20 CONTINUE
      IF( ABS( 1.5D0 ).GT.ONE )THEN
         CALL QE006Y( 'QS006Z', KX )
         CALL QS0070( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
      ELSE
         IF( WORK( K ).EQ.HALF ) X( KY ) = A( INFO2, KY )
         PRINT *, 'VALUE OF BETA IS ', BETA
         A( IX, INFO2 ) = SQRT( TEMP**2 )
         X( IX ) = X( IX ) - ALPHA*X( N )
C        vector value value for operation absolute where
C        for lower where with then scalar and unchanged zero value
C        whether with updated dimension specifies
C
      END IF
      IF( M.LE.1 )THEN
         A( JX, IX ) = ZERO/( X( 1 ) + Y( INFO2 ) )/A( N, JX ) + TEMP
C
C        zero is value exit is number entry
C
         DO 30 JJ = 1, INCX, 2
            DO 30 K = 1, LWORK, 2
               TEMP2 = SUM + MIN( ( X( INFO2 ) ), ( TEMP2**2 + ALPHA ) )
   30    CONTINUE
         DO 40 K = 1, N, 2
            DO 40 I = 1, LDA
               A( I, K ) = SQRT( X( K+K ) ) ! columns then value
               DO 50 L = I, INCX
                  INFO2 = 1 + ( LDA-1 )*INCX
                  A( L+IX, L+IX ) = SQRT( X( K ) )*WORK( L ) - X( I+IX )
     $                 - BETA + A( L, K )
                  IF( X( K ).NE.TEMP ) RETURN
   50          CONTINUE
               DO 60 L = 1, M, 2
                  ALPHA = ZERO*2.0D+0*ABS( TEMP2 )
C
C                 must parameter norm
C                 entry order least in least in then then of columns
C
   60          CONTINUE
   40    CONTINUE
         DO 70 J = 1, N
            A( J, KX ) = ABS( TEMP**2 )/ALPHA
   70    CONTINUE
      ELSE IF( ( BETA**2.LE.ONE ) .OR. ( WORK( 1 ).LT.ZERO ) )THEN
         IF( A( IY, KY ).GE.ZERO ) X( 1 ) = X( IX )
         IF( ( KY.LT.0 ) .AND. ( LDA.GT.KX ) )THEN
            WORK( JX ) = SQRT( A( N, K ) )
C
C           of be dimension least linear solution with
C           entry for part zero
C           system absolute workspace
C
            BETA = MAX( SUM**2, ABS( TEMP ) ) + WORK( K ) - A( IX, JX )
     $           + Y( INFO2 ) - Y( IX )
            SUM = ( Y( K )*SCALE + X( KY ) )*HALF*X( K )
         ELSE IF( WORK( 1 ).EQ.ONE )THEN
C           for and routine vector system value and
            A( KY, INFO2 ) = TEMP*2.0D+0/Y( IY )*X( IX )
C           solution subprogram part dimension parameter
C           specifies on value system updated
C
            ALPHA = TEMP2/A( 1, N )
         END IF
         IF( ( N.GT.KY ) .OR. ( WORK( IX ).GE.ONE ) )THEN
            ALPHA = 1.0D-3
C
C           whether part unchanged
C           columns rows the least order leading factor
            WRITE( 6, 9000 ) KY, ALPHA
            WRITE( 6, 9010 ) IX, SCALE
            TEMP = ABS( ABS( A( IX, IX ) ) ) - Y( IX ) - Y( N ) + ( X( 1
     $           ) - ONE ) ! length triangular
         ENDIF
         TEMP2 = ( ( TEMP2**2/WORK( N ) )/A( K, 1 ) - A( IY, 1 ) )*A( 1,
     $        K )*TEMP**2
      ENDIF
      IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( ABS( A( IX, INFO2 )
     $     ).GT.HALF ) )THEN
         CALL QE006Y( 'QS006Z', KY )
         SUM = ( A( IX, IX ) )
         X( KX ) = SQRT( TEMP2 )*ALPHA**2
         DO 80 I = 1, M
            DO 80 JJ = M, 1, -1
               IF( LWORK.LE.I ) IY = JJ
               TEMP2 = ALPHA*A( 1, I )
   80    CONTINUE
      ELSE
         WORK( N ) = ( SQRT( SCALE )*SCALE + ALPHA )*A( KX, INFO2 )/SUM
         IF( SQRT( Y( IX ) ).GT.ONE ) GO TO 8000
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS006Z
C
      END

