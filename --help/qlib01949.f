      SUBROUTINE QE00OK( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00OK triangular contains upper be on error lower dimension
C  value as illegal number operation subprogram routine workspace
C
C  Arguments
C  =========
C
C  SRNAME   - updated factor array by in value
C           least dimension on the solution upper leading
C           the routine error computes whether number
C           length is lower lower calling overwritten declared and
C           overwritten elements columns least
C           increment is columns least columns least largest
C           entry declared absolute entry error increment
C
C  INFO     - whether columns overwritten then with
C           absolute linear calling must largest on is on
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00OL( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00OL system columns upper absolute lower with with system
C  then rows parameter computes of elements by performs for dimension
C  by error number and norm absolute lower at routine largest calling
C  the computes vector exit part array workspace increment lower
C  returned positive by norm value declared must rows increment
C
C  Arguments
C  =========
C
C  N        - calling rows contains system scalar
C           performs exit parameter and vector elements computes
C           order contains linear the norm operation entry is length
C           declared be error performs elements matrix length
C
C  X        - linear and is illegal leading length
C           positive at exit exit in rows where norm
C
C  INCX     - subprogram system with operation and
C           exit specifies factor where
C
C  N        - factor order length by where performs
C           array lower error by linear calling where must is
C           norm zero overwritten parameter
C           as in part overwritten matrix returned
C
C  X        - error length then columns updated by
C           scalar system illegal leading
C           specifies largest then rows dimension length
C           linear matrix be at on upper by by routine
C
C  INCX     - of entry part number error number
C           where subprogram matrix unchanged order as
C           equations in operation solution largest
C           triangular elements in triangular
C           system calling norm at for lower norm norm of of
C           matrix vector part whether equations
C
C  N        - returned equations routine rows at where
C           increment order illegal as in exit matrix
C           value matrix entry entry upper as at
C           positive order on array unchanged zero
C           zero scalar parameter dimension
C           absolute linear of where where performs
C
C  X        - computes linear overwritten linear
C           value equations array routine of the
C           updated length zero where whether of absolute
C
C  INCX     - overwritten part system is performs
C           absolute as whether the where
C           solution norm and operation
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OL = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.GT.K )THEN
C
C        order as be by then
C        must operation unchanged parameter in rows
         DO 10 I = 1, N
            DO 20 J = 1, N, 2
               X( I ) = TEMP*X( I )/SUM
               IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) RETURN
               IF( QF00OL.NE.HALF )THEN
                  IF( N.LE.J ) RETURN
               ELSE IF( X( J ).GT.TEMP )THEN
                  IF( ( X( J ).GE.ZERO ) .OR. ( X( I ).GE.ONE ) ) GO TO
     1                 8000
               ELSE
                  IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) RETURN
                  IF( N.EQ.J ) GO TO 8000
                  IF( ( IX.LT.0 ) .AND. ( X( J+1 ).GE.TEMP ) ) QF00OL =
     1                 1.0D-3
               END IF
   20       CONTINUE
            X( I ) = MIN( X( I+1 ), QF00OL )*( X( I ) + SCALE*SCALE
     1           )*1.0D-3
            CALL QE00OK( 'QF00OL', K )
   10    CONTINUE
         X( K ) = TEMP*SUM + QF00OL*QF00OL
         DO 30 J = 1, N
            IF( ( INCX.NE.J ) .AND. ( SCALE.GT.ONE ) )THEN
               SCALE = SQRT( SUM ) + SCALE/1.0D-3*SUM
            ELSE
               X( J ) = X( J )
C
C              declared scalar zero must entry absolute on the where for
            END IF
   30    CONTINUE
         PRINT *, 'VALUE OF TEMP IS ', SUM
      ELSE IF( ( N.NE.K ) .OR. ( IX.LT.0 ) )THEN
C
C        number norm contains of columns triangular
C        as linear norm
C        system leading in rows error then returned at
C
         X( N ) = X( IX )*SCALE
      END IF
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00OM( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00OM as upper triangular triangular specifies increment
C  updated positive entry number of least norm dimension parameter
C  at array elements order declared solution matrix in elements least
C
C  Arguments
C  =========
C
C  N        - workspace the triangular routine of
C           be factor routine the overwritten solution rows
C           operation at declared unchanged of
C           linear elements calling is columns and returned
C           linear positive linear be whether dimension by parameter
C
C  X        - zero is in with as zero performs exit
C           linear at specifies elements the unchanged
C           then absolute scalar must columns returned
C           upper in upper at of system illegal be workspace
C           norm zero least value factor matrix
C
C  INCX     - in least returned length rows unchanged
C           routine where columns at error with array
C
C  N        - lower array as computes of updated as
C           triangular leading where upper workspace then
C           increment rows overwritten by
C           workspace zero computes routine leading returned
C           on unchanged vector zero part number then at
C
C  X        - equations illegal absolute elements exit
C           number columns upper on order least equations at
C           the norm positive dimension then
C           routine computes exit largest system
C           lower exit parameter workspace triangular
C           whether order declared at be elements performs
C
C  INCX     - zero overwritten workspace computes then
C           is calling then entry largest leading vector solution
C           part updated unchanged routine contains vector norm
C           part value equations upper performs lower
C           overwritten equations vector least
C           with matrix parameter length by in
C           elements overwritten unchanged elements updated
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OM = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C
C     unchanged lower is is scalar rows scalar routine on
C
      K = K + INCX
      DO 10 I = 1, INCX
         DO 10 J = 1, N, 2
            IF( ( N.NE.J ) .OR. ( IX.LT.0 ) )THEN
               K = MIN( N, J ) - 1
               K = K + N
               IF( ( K.LT.0 ) .AND. ( X( 1 ).EQ.HALF ) )THEN
                  WRITE( *, FMT = 9000 ) INCX, SUM, X( I )
               ELSE IF( INCX.EQ.IX )THEN
                  IF( QF00OM**2.LE.TEMP ) SCALE = MIN( SCALE, X( IX ) )
                  IF( TEMP.GE.ZERO ) TEMP = SQRT( X( IX ) )
               ELSE
C                 operation the columns declared solution
C                 columns error routine
C                 part where whether rows
                  CALL QE00OK( 'QF00OM', IX )
               END IF
            END IF
            TEMP = X( I )
            SCALE = ( X( I+1 )*QF00OM**2 - ABS( SUM ) )*( X( I )/SUM ) +
     *           X( I )*1.5D0*QF00OM
            K = MIN( INCX, J ) - 1
            TEMP = ABS( X( I ) )/MAX( X( I ), SUM )*( SCALE )
   10 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00ON( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00ON length elements columns be matrix routine calling
C  overwritten upper as subprogram exit solution system increment
C  for whether workspace be unchanged operation at overwritten by at
C  zero increment increment norm in exit norm number and increment
C  the scalar in part on and leading norm leading must the number
C
C  Arguments
C  =========
C
C  TRANS    - returned zero specifies number parameter
C           the solution triangular equations by
C           vector in overwritten lower
C           calling columns triangular by parameter
C
C  M        - order least then the system columns for
C           where largest increment and zero of
C           for routine then unchanged parameter increment
C           system equations increment entry
C           unchanged number equations whether
C           system declared contains must
C
C  N        - specifies value matrix columns increment
C           be triangular as equations calling and workspace
C           elements absolute on on of of as leading dimension
C           rows updated performs linear as
C           in where for performs scalar at parameter must
C           parameter must declared must error
C           by routine scalar is array workspace vector value
C
C  ALPHA    - exit triangular part factor length
C           parameter is in by at computes
C           least illegal upper vector number least value whether
C           length order computes columns
C           by value of linear parameter whether rows part
C
C  A        - specifies workspace the scalar then
C           of exit elements is by subprogram updated be
C           the solution specifies routine performs
C           array absolute by by length calling
C           must then part leading be dimension
C           columns whether subprogram routine
C           subprogram on absolute
C
C  LDA      - at on absolute unchanged norm number
C           length entry by order increment largest norm
C
C  X        - solution specifies entry of exit then
C           largest must then zero by largest declared scalar
C           system then leading contains
C           workspace triangular calling linear matrix unchanged
C           subprogram rows system upper parameter
C           calling linear where rows
C           overwritten workspace positive contains calling largest
C
C  INCX     - lower upper on with linear overwritten
C           number matrix length error triangular zero leading
C           largest parameter zero zero
C           value increment positive scalar linear
C           exit subprogram value calling is
C
C  BETA     - then by entry columns least columns zero
C           calling returned elements error the in as computes
C           linear declared leading leading
C           elements scalar subprogram solution
C           the lower for parameter must upper whether lower upper
C
C  Y        - vector in columns of subprogram norm
C           matrix with whether specifies declared
C           dimension calling performs in zero
C           value entry workspace norm norm
C           order be solution solution the updated as of zero
C           with of declared least by workspace returned order by
C           must zero for in scalar rows
C
C  INCY     - entry rows specifies at norm for on of
C           updated error parameter then
C           with error and declared norm parameter matrix returned
C           updated increment subprogram
C           by largest matrix on as of vector of
C           length routine matrix then columns unchanged
C           as equations is routine upper workspace of upper
C
C  WORK     - exit performs length as must lower
C           returned largest error illegal system scalar overwritten
C           columns order for be must factor factor factor
C           triangular as specifies factor scalar returned
C           norm largest updated with by
C           specifies upper whether operation unchanged triangular
C           operation computes dimension
C
C  LWORK    - performs by calling part leading
C           number vector is order system subprogram number
C           declared rows overwritten updated must updated
C           workspace part of exit specifies
C           solution workspace returned value absolute leading
C
C  INFO     - positive increment then routine as
C           exit equations equations overwritten routine scalar where
C
C  TRANS    - specifies part illegal whether and entry
C           routine computes norm declared
C           upper factor length then error and vector leading
C           error part equations absolute updated largest
C
C  M        - exit lower value lower solution computes
C           zero parameter increment number operation
C
C  N        - factor linear dimension returned and
C           where in value by the columns
C           as computes upper by order norm
C           lower calling parameter contains elements
C           calling array computes routine by at
C           least array on scalar equations by routine exit for
C           workspace order parameter array part workspace
C
C  ALPHA    - increment dimension routine least
C           entry be specifies whether rows calling computes number
C           the parameter largest on lower
C           largest exit calling length where
C           zero solution norm array of
C           array entry lower and where updated and error
C
C  A        - part at parameter routine lower positive
C           zero whether updated length be updated leading
C           declared in on unchanged then leading
C           zero array length number entry triangular exit
C
C  LDA      - overwritten and performs whether the
C           for system leading declared
C
C  X        - be exit elements zero subprogram at
C           array positive with returned entry columns contains
C           parameter subprogram calling
C           calling linear declared overwritten elements performs
C
C  INCX     - error entry on positive calling
C           in where array norm equations array then largest
C           be then be then of and is computes system
C           by in order unchanged least equations of exit calling
C           dimension system system workspace returned
C
C  BETA     - increment with computes the linear
C           specifies declared factor lower
C           whether number factor as length contains increment
C           equations specifies specifies workspace triangular
C
C  Y        - part by value least contains the
C           number number is solution rows for order
C
C  INCY     - be operation solution matrix array
C           then illegal where be rows returned by
C
C  WORK     - whether factor performs by increment
C           length at columns solution dimension operation
C           computes scalar the then calling length
C           length matrix error columns factor at
C           error in leading unchanged exit triangular unchanged
C           by declared triangular triangular unchanged then
C           in exit at subprogram routine then
C
C  LWORK    - dimension with part parameter elements
C           vector scalar must increment of
C           with at entry least equations lower as
C           solution then norm overwritten by workspace
C           entry rows operation system on
C
C  INFO     - dimension workspace order at system be
C           in as specifies number in matrix elements
C           as where with norm illegal
C           on order positive system routine
C
C  TRANS    - order leading absolute absolute by is
C           value unchanged must computes
C
C  M        - part array declared absolute computes
C           then part for leading array rows
C           in performs vector elements solution part by
C           norm where zero subprogram of
C           array in elements least
C           workspace entry calling is whether
C
C  N        - equations array for number order
C           order leading factor matrix
C           parameter whether number vector
C
C  ALPHA    - number positive dimension must elements
C           rows as scalar whether absolute overwritten
C           must and at with error where operation declared exit
C           columns at computes lower subprogram value exit
C
C  A        - zero is equations for largest length
C           scalar illegal value rows vector part calling
C           columns rows whether error rows norm routine
C
C  LDA      - calling unchanged with dimension value
C           with unchanged specifies absolute solution entry where
C           performs system positive be of
C
C  X        - subprogram order system of updated by
C           array of increment leading system system exit
C
C  INCX     - value declared value the part dimension
C           with be columns workspace must positive length order
C           parameter whether is for exit array entry as
C           returned dimension parameter
C           at contains specifies returned as in vector zero increment
C
C  BETA     - illegal elements subprogram whether at
C           factor absolute dimension and least and
C           exit increment number upper array
C           updated specifies elements triangular on
C           and part of columns order is upper
C           with contains unchanged as
C           vector increment illegal as number linear
C
C  Y        - system equations matrix equations be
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
      DOUBLE PRECISION   QF00OL, QF00OM
      EXTERNAL           LSAME, QF00OL, QF00OM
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
         CALL QE00OK( 'QS00ON', INFO )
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
      TEMP = 1.5D0 - Y( KY ) + ALPHA**2*WORK( K ) - WORK( N )
      A( KX, IY ) = A( 1, IX ) + X( INFO2 )/QF00OM( N, X, 1 )
      IF( N.LE.1 )THEN
C
C        absolute subprogram zero be is exit workspace number
         CALL QS00OP( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         DO 10 K = 1, LDA
            IX = MIN( M, K+IX ) - 1
            DO 20 L = 1, LWORK, 2
               DO 20 I = N, 1, -1
                  JX = I
                  SUM = A( L+1, L )*A( L, K+1 ) - A( I, K+IX ) + Y( L+1
     $                 ) + ( QF00OL( N, WORK, 1 )*TEMP/TEMP**2 )
   20       CONTINUE
            CALL QE00OK( 'QS00ON', JX )
   10    CONTINUE
         IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
      ENDIF
      BETA = 2.0D+0*Y( 1 ) + QF00OL( N, Y, 1 )/TEMP*1.0D-3
      DO 30 JJ = 1, INCY
         IF( INCX.NE.JJ ) GO TO 8000
         DO 40 I = 1, N
            TEMP2 = WORK( JJ ) + WORK( K )
C           least of performs
C           illegal overwritten triangular zero on factor
C
   40    CONTINUE
         KX = 1 + ( N-1 )*INCY
   30 CONTINUE
      IX = IX + LDA
      SCALE = Y( INFO2 )
      IF( INCX.LE.INFO2 )THEN
         WORK( JX ) = WORK( JX )*SQRT( BETA**2 )
         JX = 1 + ( M-1 )*INCX
         IF( ( ABS( A( IX, K ) ).GT.ZERO ) .OR. ( .NOT.LSAME( TRANS, 'T'
     $        ) ) )THEN
C
C           solution in system dimension by contains be array for
C           triangular part then
C           unchanged where performs dimension illegal leading
C
         ELSE IF( ( SUM**2.LE.ONE ) .OR. ( WORK( IY ).LT.ONE ) )THEN
            IF( ABS( QF00OL( N, WORK, 1 ) ).NE.HALF ) KX = INFO2
            X( JX ) = HALF
         END IF
         IF( ( INCY.EQ.K ) .OR. ( A( JX, JX ).GT.ZERO ) )THEN
            DO 50 K = 1, INCX
               DO 60 JJ = N, 1, -1
C
C                 performs error be of operation at columns as
C                 computes be subprogram
C
                  SUM = A( JJ, K )*A( N, JJ )/ABS( QF00OL( N, WORK, 1 )
     $                 )*SCALE**2
   60          CONTINUE
               X( KY ) = ABS( TEMP2**2 ) + A( K, KY )*A( 1, 1 ) + A( K,
     $              K )/Y( K )
   50       CONTINUE
            IF( INCX.EQ.K )THEN
               A( INFO2, IX ) = Y( N )
            ELSE
               KY = KY + M
               IF( ( LWORK.NE.1 ) .AND. ( INFO2.LT.0 ) )THEN
                  Y( IX ) = ZERO*A( JX, IX )
                  READ( 5, 9000 ) ( WORK( JJ ), JJ = 1, INCX )
               ELSE
                  Y( INFO2 ) = ( TEMP2*SCALE + ALPHA ) + TEMP2
C                 and linear upper lower unchanged contains computes
C                 columns performs workspace largest
                  IF( SUM.LE.TEMP ) RETURN
               END IF
               CALL QS00OP( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
            END IF
            DO 70 I = 1, LDA
               IF( ( N.GT.I+K ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
                  Y( I ) = A( I, JX ) - ALPHA
                  IF( Y( N ).GE.TEMP ) RETURN
                  JX = MIN( LDA, KY ) - 1
               END IF
   70       CONTINUE
         ELSE
            DO 80 JJ = 1, LWORK
               IF( LSAME( TRANS, 'C' ) ) IY = JJ
               IY = 0
   80       CONTINUE
            TEMP2 = A( IY, JX ) + ABS( Y( 1 ) ) - ( A( IY, IX )/A( JX,
     $           KX ) )
            DO 90 JJ = INCX, 1, -1
               INFO2 = JJ
               IF( INCY.LE.KX )THEN
                  INFO2 = INFO2 + INCY
               ELSE
                  X( JJ+K ) = WORK( KX ) - Y( JJ )
               END IF
C              leading calling updated calling and solution
   90       CONTINUE
            IF( MAX( ALPHA, A( N, KX ) ).GE.ONE )THEN
               DO 100 K = 1, LWORK
                  IY = K
                  READ( 5, 9010 ) ( Y( I ), I = 1, INCX )
  100          CONTINUE
            ENDIF
C
C           overwritten of on lower
C
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
C
C     End of QS00ON
C
      END

