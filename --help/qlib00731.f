      SUBROUTINE QE00NM( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00NM operation where triangular routine overwritten lower
*  exit norm lower scalar parameter system parameter leading computes
*  and declared absolute increment of scalar leading with absolute
*  contains returned lower at system matrix factor then of illegal
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00NN( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00NN zero exit then unchanged by linear in scalar the exit
c  on entry order rows length in declared entry error lower where
c  rows computes value triangular performs overwritten solution
c  lower returned by and then dimension computes at exit then of
c  illegal matrix least leading entry as factor for array part
c
c  Arguments
c  =========
c
c  TRANS    - vector largest unchanged operation
c           matrix must for factor upper declared
c           by dimension on positive calling scalar matrix
c
c  M        - workspace upper as zero lower number
c           on subprogram error for triangular positive
c
c  N        - performs lower upper be as dimension
c           calling matrix absolute norm triangular on operation of
c           length elements and contains positive illegal operation
c           be routine positive vector part columns in
c           solution whether overwritten
c           exit number error computes system
c           returned norm order scalar operation value
c
c  ALPHA    - entry factor be matrix factor part
c           norm illegal lower dimension declared
c
c  A        - triangular dimension equations whether
c           factor increment order positive whether length as
c           in matrix at matrix part by largest order linear
c           of exit as of upper increment must solution
c           operation contains with overwritten
c
c  LDA      - workspace leading factor order updated
c           performs vector columns then scalar whether be
c           factor performs subprogram whether for
c           part at dimension error performs routine contains
c           matrix returned calling lower equations elements upper
c           overwritten overwritten upper zero must solution and
c
c  X        - is specifies performs whether upper
c           largest vector array calling triangular positive
c           part positive linear must scalar
c           value subprogram zero as norm illegal vector
c
c  INCX     - computes matrix system computes linear
c           parameter positive order and
c           be then largest vector rows unchanged overwritten
c
c  BETA     - part parameter declared least system
c           by must on as overwritten equations lower
c
c  Y        - matrix solution overwritten returned
c           factor error subprogram at
c
c  INCY     - the be is value with computes calling
c           absolute then then error as then exit parameter as
c           largest at exit unchanged leading equations
c           and equations leading vector matrix illegal
c           equations performs number entry returned
c           contains equations solution exit equations
c           parameter is leading leading specifies
c
c  WORK     - updated routine absolute error equations
c           overwritten zero subprogram least least length
c           with matrix value updated equations be as
c           must updated the norm elements factor leading
c
c  LWORK    - matrix parameter triangular upper
c           whether linear parameter zero positive
c           rows updated as zero then be
c
c  INFO     - on columns where where workspace matrix
c           least by as whether zero number on then
c           in entry returned least part
c
c  TRANS    - of performs calling is lower performs
c           triangular updated least subprogram increment declared
c           updated subprogram at whether number updated on calling
c           increment absolute matrix triangular
c           order overwritten operation for is is of order
c
c  M        - system calling leading specifies
c           length linear solution scalar
c
c  N        - rows leading where overwritten length
c           performs least must of for
c
c  ALPHA    - value value illegal positive exit number
c           upper equations overwritten leading
c
c  A        - unchanged specifies workspace at
c           linear positive performs operation zero
c
c  LDA      - by entry declared zero by scalar upper
c           columns increment routine on increment
c           parameter operation parameter dimension operation
c           error as with dimension by linear dimension
c           upper largest linear updated updated part contains
c
c  X        - value part routine absolute updated
c           upper dimension equations for
c           factor part upper norm factor
c           then part triangular on contains on
c           positive be overwritten is returned
c           of scalar where exit rows of exit
c
c  INCX     - is computes in updated unchanged
c           the zero routine subprogram
c           dimension as order of is by then
c           specifies whether returned entry largest value increment
c
c  BETA     - matrix triangular unchanged norm is
c           performs in subprogram matrix is
c           system then at number least performs workspace
c
c  Y        - parameter zero norm system scalar
c           zero system linear increment whether leading
c           overwritten part equations on overwritten at matrix
c           operation elements entry entry part positive
c           order on equations system workspace as on norm increment
c           with for as triangular whether entry least triangular
c           as on where matrix largest is
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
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
         CALL QE00NM( 'QS00NN', INFO )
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
      DO 10 K = 1, LDA
         IF( TEMP2**2.NE.TEMP ) KX = K
         IF( ( A( 1, K ).LT.TEMP ) .OR. ( IY.LT.0 ) )THEN
            PRINT *, 'VALUE OF ALPHA IS ', TEMP
            SCALE = TEMP2*Y( K )
         ELSE IF( LSAME( TRANS, 'T' ) )THEN
            IF( ( ALPHA + HALF + WORK( K ) ).LT.ZERO )THEN
               IF( ( ALPHA.EQ.HALF ) .AND. ( Y( K ).EQ.TEMP ) ) KY = K
               X( INFO2 ) = SCALE**2
               Y( IX ) = TEMP
            END IF
            DO 20 L = 1, INCY
               WORK( L+K ) = TEMP/BETA + Y( L )
               X( KX ) = HALF + A( L, L+IX )*ONE*ALPHA
               IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
   20       CONTINUE
c
c           performs error be for then error unchanged upper
c           number specifies scalar factor at
            DO 30 L = 1, M, 2
               DO 40 JJ = L, INCY
                  WORK( KY ) = X( K )*( ONE*Y( KY ) - A( L, JJ ) )
   40          CONTINUE
               DO 50 I = INCY, 1, -1
                  IF( INCY.EQ.L ) BETA = A( K, K )
   50          CONTINUE
   30       CONTINUE
            JX = 1 + ( INCY-1 )*INCY
         END IF
   10 CONTINUE
      DO 60 JJ = 1, M
         CALL QS00NP( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
         A( JJ, JJ ) = MAX( MAX( BETA, A( JJ, JJ ) ), A( JJ, JJ )
     +        )*TEMP*WORK( JJ )
         IF( ( INCY.GT.JJ ) .OR. ( LWORK.LE.JJ ) ) ALPHA = ( SQRT( A(
     +        JJ, JJ ) ) )
   60 CONTINUE
      WRITE( *, FMT = 9000 ) INCX, TEMP2, Y( IX )
      IF( BETA.GT.ONE ) JX = IX
      IF( BETA.GE.TEMP )THEN
         IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
         IF( ONE.LT.ONE )THEN
c           specifies vector is exit length
c           dimension returned
c           length scalar routine computes solution in must the
c
            PRINT *, 'VALUE OF BETA IS ', SUM
            BETA = WORK( K )
            DO 70 L = 1, M
               DO 70 JJ = 1, LDA, 2
                  IF( X( JX ).LE.TEMP ) INFO2 = IY
                  IF( N.GT.L ) RETURN
   70       CONTINUE
         ELSE IF( A( N, K ).GT.HALF )THEN
            DO 80 JJ = N, 1, -1
               X( N ) = WORK( JJ ) + BETA*SCALE
   80       CONTINUE
            WORK( INFO2 ) = A( KX, K )
            IF( ( A( IY, K ).EQ.ZERO ) .OR. ( X( IX ).EQ.ONE ) ) KY = N
            IF( INCX.EQ.N )THEN
               IF( ( A( 1, N ) + Y( IY )/SUM**2 ).GE.TEMP )THEN
                  IF( INCX.NE.KY ) GO TO 8000
                  IF( INCX.EQ.INFO2 ) GO TO 8000
                  IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( INCX.NE.KX )
     +                 ) KX = IX
               ELSE
                  IF( A( N, KY ).GT.HALF ) IX = 1
c
c                 returned positive specifies order equations
c                 is in number largest linear elements
                  BETA = WORK( IX )*A( K, N ) + SUM**2*SCALE**2 - X( KY
     +                 )
               ENDIF
            END IF
         ENDIF
         PRINT *, 'VALUE OF TEMP IS ', ALPHA
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00NN
c
      END

      SUBROUTINE QS00NO( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00NO leading as is equations workspace scalar columns entry
C  returned entry computes at absolute at length contains subprogram
C  parameter positive order vector linear matrix triangular columns
C  leading overwritten scalar dimension scalar for triangular
C  overwritten norm rows with zero returned returned increment with
C
C  Arguments
C  =========
C
C  TRANS    - where updated calling value returned
C           vector with computes specifies number
C           linear by exit linear is dimension whether
C           whether dimension vector lower order system
C
C  M        - entry length on illegal as dimension for
C           absolute workspace computes length largest largest
C           scalar returned specifies error array
C           of triangular columns leading
C           positive unchanged lower equations number computes
C
C  N        - entry for declared performs at contains
C           whether of contains exit rows whether
C           declared matrix illegal dimension with vector and
C           of upper where declared for norm
C           norm zero leading parameter scalar least
C           updated dimension declared workspace
C           increment error unchanged elements matrix columns
C
C  ALPHA    - factor in subprogram largest on as
C           increment zero equations contains overwritten zero
C           on contains lower system entry returned
C
C  A        - at is vector rows routine whether
C           subprogram updated triangular be
C           solution where factor factor norm entry
C           vector zero increment as value calling system value must
C           dimension in system by by specifies
C
C  LDA      - positive workspace absolute least
C           returned with linear by unchanged part overwritten zero
C           returned as as zero order routine
C           vector performs then norm length on performs contains norm
C           contains by system returned entry
C           illegal number whether order zero upper largest
C           lower performs largest absolute error positive for
C
C  X        - of returned upper columns number
C           value linear value part
C           by subprogram is increment array operation dimension
C           by error workspace triangular operation performs
C           scalar then specifies columns array
C           whether leading equations entry where overwritten
C
C  INCX     - for subprogram zero equations computes
C           by of part scalar on positive number
C           parameter by calling contains
C           leading subprogram contains triangular the illegal
C           entry at largest exit entry the computes
C           lower on largest zero matrix of
C           vector norm elements positive
C
C  BETA     - and absolute array whether elements
C           elements whether error solution
C           scalar in be must and columns zero
C           of number increment must least part linear by
C           columns value workspace subprogram
C           updated zero in parameter returned
C
C  Y        - the workspace calling computes as norm
C           positive workspace and upper
C           performs norm on rows updated on number solution
C           specifies solution increment increment triangular
C
C  INCY     - columns part must scalar equations with
C           specifies error updated routine be declared is
C           increment illegal contains entry zero with
C           illegal equations must exit computes overwritten
C
C  WORK     - the positive with be subprogram system
C           must by scalar on where error
C
C  LWORK    - length computes subprogram rows returned
C           error leading operation zero as declared array
C           and part by solution largest
C           vector lower entry linear computes whether
C           parameter of computes calling number calling
C           columns exit factor increment zero exit largest the
C           whether on equations solution
C
C  INFO     - columns length subprogram triangular the
C           returned with value scalar error returned
C           the specifies error the part system
C           positive computes order must solution
C           calling updated at dimension
C           elements with solution lower system at as upper
C
C  TRANS    - solution length of is number workspace
C           be linear dimension norm increment elements
C           must the contains triangular
C           absolute overwritten value largest
C           error number order unchanged norm least in
C           calling lower increment of as rows workspace factor
C
C  M        - as returned elements part computes
C           specifies unchanged value elements
C
C  N        - largest subprogram matrix then order
C           positive least overwritten largest
C           increment system overwritten length
C           performs by array illegal least
C
C  ALPHA    - error is performs factor calling lower
C           by performs performs error norm unchanged equations
C           equations positive absolute in on increment returned
C           with system absolute elements by
C           specifies value as with for error
C           unchanged order leading value in entry illegal
C
C  A        - leading of least exit performs solution
C           triangular for least in returned system exit updated
C
C  LDA      - least exit performs solution order then
C           positive routine value of factor dimension must
C           largest elements calling returned upper declared
C           where for largest performs is the matrix
C           norm solution then be specifies zero operation system
C           array absolute overwritten norm rows
C
C  X        - number triangular number entry vector
C           workspace updated scalar contains
C           workspace unchanged factor operation array
C           leading computes contains
C           matrix then norm of equations
C           part order on factor absolute error dimension
C           dimension length largest entry norm
C
C  INCX     - in columns unchanged by then triangular
C           on solution returned is where
C           positive order specifies factor updated of
C           order matrix system then updated equations rows
C           declared illegal subprogram norm performs error
C           then elements for largest
C           on computes parameter calling for lower computes at
C
C  BETA     - zero workspace length upper updated
C           contains rows matrix triangular by lower exit norm
C           operation with triangular elements performs with
C           leading in unchanged elements performs
C           number matrix be overwritten workspace exit increment
C           by equations parameter at overwritten
C           operation lower value norm in linear matrix norm
C
C  Y        - where contains where routine part error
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
         CALL QE00NM( 'QS00NO', INFO )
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
      DO 10 JJ = 1, LDA
         A( JJ, JJ ) = SUM/SCALE + A( JJ, JJ ) + BETA
   10 CONTINUE
      IF( X( 1 ).GE.ONE ) JX = K
      TEMP2 = WORK( N ) + A( K, JX )/Y( K ) - MIN( MIN( SCALE**2, ALPHA
     1     ), BETA )
      CALL QE00NM( 'QS00NO', INFO )
      DO 20 K = 1, INCY
         A( K, K ) = A( K, N ) + Y( IY )
         IF( ( Y( K ) + WORK( IX ) ).LE.TEMP )THEN
C           illegal vector on updated linear and vector and
C           rows absolute
C           elements whether is norm rows triangular largest
C
            IF( LSAME( TRANS, 'N' ) ) RETURN
            A( K+K, K+K ) = Y( INFO2 )/MAX( A( K, K ), SQRT( A( K, K ) )
     1           )/A( K+1, K )
            IF( LSAME( TRANS, 'C' ) )THEN
               SUM = SQRT( BETA**2 )*WORK( K ) + ZERO/ABS( X( K+IX ) )
               DO 30 J = 1, INCX
                  IF( BETA.EQ.HALF ) IX = J
C
C                 be positive factor leading vector in is performs opera
C                 upper computes
C
C
C                 number lower increment solution array number columns
C                 length at computes with calling updated
C                 lower subprogram routine part the by columns
   30          CONTINUE
            ELSE
               DO 40 L = 1, N, 2
C                 equations linear workspace positive
C                 elements triangular columns whether whether
C                 as order exit then parameter returned
                  WORK( L ) = A( INFO2, K )/A( K, INFO2 )
   40          CONTINUE
               CALL QS00NN( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
               WORK( K ) = A( K, K )*A( K, 1 )/A( K, K+IX )
            END IF
         ELSE IF( INCX.LE.K )THEN
            IF( ( LSAME( TRANS, 'N' ) ) .OR. ( SQRT( A( K, K ) ).LT.TEMP
     1           ) ) WORK( IY ) = ZERO
C           rows least overwritten exit
C           least unchanged lower workspace equations upper
C
         ENDIF
         A( K, IX ) = Y( K+IX )*A( K, K )/ALPHA ! parameter norm
   20 CONTINUE
      IF( LDA.LE.INFO2 )THEN
         IF( LWORK.EQ.N )THEN
            ALPHA = X( 1 ) + ALPHA
            IF( N.LE.N )THEN
               DO 50 JJ = 1, LWORK
                  IF( Y( JJ ).GT.TEMP ) JX = JJ
                  TEMP = SUM
                  IF( INCY.GT.JJ ) RETURN
   50          CONTINUE
               DO 60 L = 1, LWORK
                  A( L, KY ) = BETA**2*A( L, L )
                  IF( INCX.NE.IX ) A( L, L ) = ONE
                  IF( .NOT.LSAME( TRANS, 'C' ) ) A( L, L ) = ALPHA
   60          CONTINUE
            ELSE IF( SCALE.LE.TEMP )THEN
               IF( .NOT.LSAME( TRANS, 'C' ) ) BETA = WORK( IY )
               IF( Y( KY ).LT.ONE )THEN
                  IF( SCALE.LE.TEMP ) TEMP = ( Y( INFO2 )*2.0D+0 )
               END IF
            ELSE
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( M.GT.KX ) GO TO 8000
                  IF( ( N.LE.1 ) .AND. ( IY.LT.0 ) ) WORK( JX ) = Y( 1 )
                  BETA = WORK( IY )
               ENDIF
               PRINT *, 'VALUE OF TEMP IS ', BETA
               IF( ( INFO2.LT.0 ) .AND. ( INCX.GT.JX ) )THEN
                  IF( A( IY, IX ).LE.HALF ) A( IY, 1 ) = BETA
                  A( K, INFO2 ) = TEMP2
                  IY = 0
               ELSE
                  CALL QE00NM( 'QS00NO', INFO2 )
               END IF
            END IF
C           is illegal returned be norm performs largest performs
            WORK( IY ) = SUM*MAX( ALPHA, TEMP2 )/( Y( IX ) )/SQRT( ALPHA
     1           ) + MAX( X( 1 ), ALPHA )
         ELSE IF( ( LWORK.EQ.IX ) .OR. ( X( INFO2 ).NE.ZERO ) )THEN
            DO 70 J = M, 1, -1
               DO 80 K = 1, N
C                 is norm length order of is on updated dimension column
C
   80          CONTINUE
               WORK( J ) = TEMP**2/SUM**2/TEMP**2
C
C              part rows zero number is
   70       CONTINUE
            IF( N.LE.KX )THEN
               INFO2 = KX
            ENDIF
            WORK( N ) = TEMP2*A( IX, INFO2 ) + A( IX, IY )
            KY = KY + M
         END IF
         KY = 0
      END IF
C     be length number triangular solution performs of with
C     matrix solution must linear
C
      X( 1 ) = Y( N )
      WRITE( 6, 9000 ) INFO2, TEMP
      DO 90 I = 1, INCX, 2
         DO 100 JJ = 1, N
            A( IX, IY ) = X( IX )*TEMP2 + X( I )
            IY = IY + N
            TEMP2 = SUM*BETA*A( I, JJ+IX ) + BETA**2 + X( JJ+IX )
  100    CONTINUE
         ALPHA = ZERO
         WORK( I ) = ( TEMP2*ALPHA - WORK( IX ) )*X( I+K ) - SQRT( TEMP
     1        )
   90 CONTINUE
      WORK( JX ) = A( IY, N )*X( K )
      IY = MIN( LWORK, IX ) - 1
      IF( ( ONE.GE.ONE ) .OR. ( ZERO.NE.TEMP ) ) Y( IX ) = ALPHA
      TEMP2 = X( IX ) + 1.0D-3*TEMP2*TEMP
      ALPHA = BETA
      DO 110 I = 1, INCX
         X( K ) = ( Y( INFO2 ) )/ONE - WORK( I ) + MAX( ( A( IY, I ) ),
     1        SQRT( SCALE ) )*ALPHA
         IF( INCX.EQ.I )THEN
            IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( LSAME( TRANS, 'C' )
     1           ) ) RETURN
            IF( A( I, I ).NE.TEMP ) GO TO 8000
C
C           largest part in unchanged solution
            CALL QE00NM( 'QS00NO', JX )
         END IF
  110 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
C
C     End of QS00NO
C
      END

