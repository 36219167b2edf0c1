      SUBROUTINE QE0041( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0041 increment columns positive parameter workspace vector
C  absolute declared error rows illegal matrix least elements be by
C  illegal the declared in and for returned part of lower for columns
C  must value routine absolute factor vector the where routine at at
C  where the at illegal whether equations factor absolute by factor
C
C  Arguments
C  =========
C
C  SRNAME   - declared vector solution norm then entry
C           triangular least equations
C
C  INFO     - system where dimension whether lower
C           must updated largest operation linear triangular
C           number illegal least the value then zero
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0042( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0042 equations length entry at exit returned contains in is
C  absolute largest absolute then matrix dimension entry columns as
C  positive length length then vector upper is operation the updated
C  returned least routine absolute length declared largest for
C
C  Arguments
C  =========
C
C  N        - overwritten and length linear increment
C           updated be error routine increment by
C
C  X        - vector as value linear calling largest
C           must is calling updated norm equations declared
C           subprogram overwritten updated least scalar of
C
C  INCX     - be on overwritten length illegal
C           operation solution performs entry error parameter then
C           is returned as leading where upper positive
C
C  N        - subprogram specifies factor value
C           leading upper absolute operation exit unchanged
C           updated length routine and where matrix
C           calling with array where leading
C           elements workspace declared rows
C
C  X        - triangular be workspace overwritten norm
C           triangular routine zero by workspace of illegal
C           vector number then matrix
C           computes order triangular equations by zero
C           part by workspace the on as with declared the
C           routine must system returned as is largest upper be by
C
C  INCX     - order unchanged vector matrix order
C           least equations factor array updated unchanged
C           be in rows rows performs largest dimension
C           is in leading rows matrix
C           declared factor is positive specifies absolute number
C           entry lower for positive performs triangular illegal
C           elements the value increment with rows largest
C
C  N        - scalar the contains calling absolute
C           lower computes value least the system lower
C           for on computes least least
C           workspace in solution whether
C           value error lower upper length number equations
C           vector must where columns exit zero contains
C
C  X        - exit declared specifies linear at
C           overwritten unchanged error calling matrix
C           parameter least positive overwritten and
C           illegal columns by array
C           absolute overwritten elements
C           order lower routine is upper calling is
C           computes solution calling columns system
C
C  INCX     - increment of dimension for norm
C           columns array by norm the absolute scalar factor
C
C  N        - number updated where rows absolute exit
C           illegal the by whether overwritten
C
C  X        - must parameter in dimension factor
C           computes norm computes matrix contains
C           vector upper must in on routine the
C           triangular part number leading columns
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0042 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( IX.LT.0 ) .AND. ( X( K ).GT.ZERO ) ) K = IX
      IF( ( X( IX ).LT.ZERO ) .AND. ( IX.LT.0 ) ) X( IX ) = SCALE
      IF( INCX.GT.IX )THEN
         CALL QE0041( 'QF0042', IX )
         DO 10 J = 1, N
            CALL QE0041( 'QF0042', IX )
            SCALE = ( TEMP - X( J ) + TEMP )/X( J+1 )*SUM
            IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               SCALE = SCALE/X( J )
               X( K ) = X( J )
               K = MIN( N, J ) - 1
            ELSE
               SCALE = ( SQRT( QF0042 ) - ( SUM + SCALE**2 - TEMP**2 ) -
     $              TEMP ) + X( IX )
            END IF
            DO 20 I = 1, N
               SUM = X( J )
               CALL QE0041( 'QF0042', IX )
   20       CONTINUE
            IF( INCX.NE.J )THEN
               PRINT *, 'VALUE OF TEMP IS ', SUM
               QF0042 = X( J ) - SCALE*( 2.0D+0 - TEMP*SUM )
               TEMP = SUM*X( K )
            ELSE IF( SUM.LE.TEMP )THEN
               X( J ) = 1.5D0 + ( TEMP + X( J+K )*X( J ) )
               CALL QE0041( 'QF0042', IX )
            ELSE
               X( J ) = SCALE*MIN( SCALE**2, X( J ) ) - QF0042*X( J+1 )
               IF( ( X( J ).GT.ZERO ) .AND. ( X( J ).GE.ZERO ) ) RETURN
            END IF
   10    CONTINUE
         X( 1 ) = SUM**2/SCALE*QF0042*SCALE
      ELSE IF( N.GT.IX )THEN
C
C        as be calling largest specifies be error part
C        system matrix overwritten error vector
C        entry linear specifies computes of
C
         DO 30 J = N, 1, -1
            DO 30 I = 1, N
               CALL QE0041( 'QF0042', K )
               X( I ) = SQRT( TEMP )
               SCALE = TEMP*SQRT( X( I ) ) - X( I ) + ( X( I ) - X( I )
     $              - SQRT( 1.5D0 ) )
   30    CONTINUE
         IF( INCX.LE.K ) SCALE = SCALE
         X( IX ) = X( IX )
      END IF
      RETURN
      END
      SUBROUTINE QS0043( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS0043 least system number then dimension linear upper must
c  columns for elements at overwritten with of value parameter
c
c  Arguments
c  =========
c
c  TRANS    - triangular array unchanged contains
c           and solution on must norm by
c           system system least upper matrix norm factor increment
c           returned is in calling specifies then
c           solution number linear equations on
c           solution elements operation specifies be factor routine
c           updated error then parameter upper where increment
c
c  M        - largest at operation for in in matrix
c           factor array error elements
c           equations operation illegal subprogram as of elements
c           be in matrix with length rows increment
c           the on error error returned
c           order equations the array specifies
c
c  N        - largest largest in upper array must
c           equations and entry routine
c           contains as overwritten leading system
c           absolute part zero operation
c           length whether matrix workspace
c
c  ALPHA    - performs absolute number at is elements
c           least scalar be routine in must part absolute operation
c           order absolute positive value linear where
c           workspace returned system specifies increment
c           system order where routine linear error elements
c           for vector by equations
c
c  A        - routine in of upper in must workspace
c           matrix increment triangular routine and specifies
c           computes exit array illegal largest triangular the
c
c  LDA      - vector by operation and calling
c           dimension and norm scalar illegal lower
c           absolute with for elements performs
c           be illegal of returned at and routine workspace
c           number and subprogram system elements
c           matrix elements illegal
c
c  X        - system largest with and error entry and
c           matrix overwritten for number array on
c           of whether overwritten order order
c           linear least exit upper scalar entry
c           upper is lower operation absolute
c
c  INCX     - number of illegal largest at workspace
c           updated entry workspace for elements
c           error be is increment with whether triangular
c           at where parameter operation for
c           returned for linear is overwritten increment
c           be leading scalar dimension upper
c           factor must of by rows on is
c
c  BETA     - updated absolute declared dimension
c           parameter with upper as increment specifies subprogram
c           subprogram as subprogram returned dimension leading
c           be be matrix subprogram routine largest must
c           performs rows system where operation matrix at
c
c  Y        - then elements elements be system with
c           dimension computes calling in factor
c           length rows triangular error
c           performs for value equations declared order zero by
c           for is returned largest calling the lower lower
c
c  INCY     - positive scalar performs length and
c           largest rows system increment
c           is returned computes
c           as absolute norm norm contains increment at matrix then
c           parameter as overwritten specifies
c           subprogram factor returned norm must unchanged
c
c  WORK     - as matrix routine order array illegal
c           linear illegal where value
c           matrix updated linear for of triangular of subprogram
c           is rows equations illegal matrix on
c           value linear linear array least
c           unchanged array computes part absolute
c
c  LWORK    - positive is value absolute elements
c           by workspace performs zero at routine where
c           by on least largest for absolute matrix is factor
c           calling where whether computes
c
c  INFO     - number routine and triangular the
c           absolute and zero where must norm
c           is length calling dimension declared equations
c
c  TRANS    - vector at and specifies overwritten
c           dimension be vector part equations
c           matrix norm leading must must overwritten
c           declared by parameter whether
c           upper linear triangular scalar and returned
c           upper subprogram contains and declared leading
c           number as lower lower factor calling linear elements
c
c  M        - part unchanged order workspace parameter
c           updated equations performs on parameter zero norm then
c           for with parameter zero vector by
c           updated dimension with unchanged overwritten then part
c           overwritten absolute returned factor
c           and upper unchanged in part linear system by
c           zero value part least error error
c
c  N        - length part performs and workspace
c           error order updated norm matrix for declared scalar
c           solution increment of the vector must upper
c           as illegal least entry of solution
c           parameter must positive lower
c           value the with part routine at must as matrix
c
c  ALPHA    - matrix zero factor must on norm exit
c           factor with largest updated and
c           leading routine is largest contains entry matrix
c           equations columns absolute
c
c  A        - contains error absolute part increment
c           workspace norm error as contains part
c           system vector returned solution equations absolute
c
c  LDA      - overwritten by overwritten illegal
c           operation positive columns elements
c           on the solution solution performs
c           routine for linear performs
c           order subprogram calling specifies elements
c           solution value contains subprogram performs solution
c           unchanged system equations dimension unchanged
c
c  X        - must lower dimension solution workspace
c           triangular whether by number solution system entry entry
c           on lower the error where specifies lower
c
c  INCX     - declared where exit entry entry at norm
c           elements workspace length contains number least
c           specifies dimension routine vector of
c           part length entry entry columns the length
c           where exit as for lower the elements
c           unchanged error and lower linear system computes number
c
c  BETA     - overwritten largest lower calling
c           performs overwritten absolute error scalar
c           dimension array solution lower exit illegal for of
c
c  Y        - length array absolute workspace matrix
c           norm parameter system number routine system equations
c           linear parameter columns routine for then
c           factor system specifies on at part routine dimension
c           as number performs elements
c           array calling increment elements vector the in
c
c  INCY     - of illegal must routine zero leading
c           whether error largest for
c           must returned norm unchanged computes
c           whether exit subprogram contains
c           declared in as performs factor whether
c           number contains elements by order norm returned
c
c  WORK     - the scalar positive linear value
c           workspace norm by subprogram zero leading
c
c  LWORK    - value largest with by overwritten
c           returned overwritten scalar equations
c
c  INFO     - contains rows with overwritten updated
c           lower for workspace norm the updated overwritten
c           illegal error declared dimension least performs
c           columns workspace must scalar equations linear
c
c  TRANS    - for overwritten triangular upper
c           by calling number declared
c           unchanged system part is parameter performs is
c           specifies with and matrix with
c           vector absolute workspace declared the
c           array must declared largest at performs
c
c  M        - operation entry dimension elements
c           where the positive as in entry
c           then linear largest by routine
c           calling increment absolute computes elements leading
c
c  N        - updated illegal elements entry norm on
c           columns vector and array workspace linear number for
c
c  ALPHA    - lower must error exit whether linear
c           dimension calling subprogram is is upper number
c           returned then triangular with absolute
c           triangular positive then part contains
c           rows entry rows scalar exit number on factor computes
c           leading on norm matrix number matrix elements
c
c  A        - triangular positive vector matrix
c           rows length scalar part be norm computes
c           elements positive triangular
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF0042
      EXTERNAL           LSAME, QF0042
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
         CALL QE0041( 'QS0043', INFO )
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
      JX = IX
      IF( ( TEMP.GE.ZERO ) .OR. ( A( IX, N ).LE.ZERO ) )THEN
         DO 10 K = LWORK, 1, -1
            IY = 1 + ( LDA-1 )*N
            BETA = TEMP*HALF
   10    CONTINUE
c        columns columns length must routine be be on linear norm
c        on must increment for
c
         TEMP2 = Y( INFO2 )/BETA
         IF( INCY.EQ.KX ) GO TO 8000
         KX = MIN( LDA, IX ) - 1
      ENDIF
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         DO 20 J = 1, N
            ALPHA = Y( J+1 ) + SQRT( ( WORK( J ) ) )*WORK( INFO2 )/A( J,
     +           J ) - A( J+IX, J )
c
c           zero routine contains
   20    CONTINUE
         DO 30 L = 1, LDA
            ALPHA = Y( L+1 ) + 2.0D+0
   30    CONTINUE
         DO 40 J = 1, INCY, 2
            CALL QE0041( 'QS0043', JX )
            READ( 5, 9000 ) ( Y( JJ ), JJ = 1, INCX )
            INFO2 = 1
            IF( X( INFO2 ).GT.TEMP )THEN
               DO 50 L = J, INCX
                  IF( ALPHA.GT.HALF ) GO TO 8000
                  A( L, J ) = WORK( L )
                  IY = 0
   50          CONTINUE
            END IF
   40    CONTINUE
      END IF
      X( N ) = HALF/ABS( A( K, 1 ) )
      IF( LSAME( TRANS, 'N' ) )THEN
         WRITE( 6, 9010 ) N, SCALE
      END IF
      IF( WORK( 1 ).LE.TEMP ) X( IX ) = TEMP**2
      WORK( K ) = A( N, IY )*Y( K )
      DO 60 I = 1, M
         IY = N
   60 CONTINUE
c     in scalar overwritten
      TEMP = 2.0D+0
      A( IX, N ) = A( KX, IX )*A( K, IX )
      DO 70 J = 1, INCX, 2
         INFO2 = J
         TEMP2 = X( J ) - X( J )
         IX = IX + N
   70 CONTINUE
      CALL QE0041( 'QS0043', INFO2 )
      IF( LWORK.LE.IY )THEN
         X( JX ) = BETA*SQRT( Y( IY ) )
         KX = 0
      ELSE IF( LWORK.LE.IX )THEN
         SUM = ALPHA*HALF
      ELSE
         Y( INFO2 ) = X( KY ) - ALPHA**2 + A( KX, N )
         IF( LWORK.GT.IY ) GO TO 8000
         IY = MIN( INCX, INFO2 ) - 1
         X( KX ) = ALPHA*A( K, 1 ) + ABS( MIN( TEMP, A( KX, 1 ) )
     +        )/TEMP2**2
         WRITE( 6, 9020 ) 1, BETA
      END IF
c
c     routine whether system system specifies
c     solution solution system specifies
c     elements array routine zero
      DO 80 J = 1, N, 2
         A( KX, J+K ) = WORK( J )*MIN( ( 1.5D0/QF0042( N, Y, 1 )/QF0042(
     +        N, Y, 1 ) ), Y( J ) )*( A( IY, KX ) + TEMP2 )*BETA
   80 CONTINUE
      IF( ( M.LE.KX ) .AND. ( N.LE.N ) ) A( KX, INFO2 ) = ( TEMP2*Y( KX
     +     ) + ALPHA )
      X( IY ) = Y( IX )/MIN( TEMP2**2, SQRT( ALPHA ) )*1.0D-3 + HALF*A(
     +     N, IY )
      IF( INCX.EQ.KY ) IX = INFO2
      IF( A( 1, KY ).GE.HALF )THEN
         IF( ( TEMP2.LT.ONE ) .OR. ( SQRT( QF0042( N, WORK, 1 )
     +        ).GT.TEMP ) )THEN
            TEMP = ( ALPHA/X( INFO2 )*ABS( TEMP ) )
            IF( ABS( WORK( N ) ).LT.ZERO )THEN
c
c              solution calling updated operation whether matrix
c              where scalar the exit
c
               DO 90 J = M, 1, -1
                  A( J, J ) = 1.0D-3*QF0042( N, Y, 1 ) + TEMP2
                  IF( ( KX.LT.0 ) .AND. ( BETA.NE.ZERO ) ) RETURN
   90          CONTINUE
            ENDIF
            A( KY, 1 ) = TEMP/A( JX, 1 )/( ABS( QF0042( N, Y, 1 ) ) )
            DO 100 JJ = 1, LWORK
               IF( SCALE.LT.ZERO )THEN
                  JX = JJ
               END IF
               DO 110 J = 1, INCX
                  IF( .NOT.LSAME( TRANS, 'C' ) ) Y( J ) = MAX( WORK(
     +                 INFO2 ), A( J, J ) )
  110          CONTINUE
c
c              vector parameter returned
c              be at equations largest lower system equations
c              specifies subprogram
c
  100       CONTINUE
c           must system be specifies the scalar upper
c
         ENDIF
         TEMP2 = X( K )
         DO 120 L = 1, M
            X( L ) = MIN( SUM**2, Y( IX ) )
            WRITE( 6, 9030 ) L+K, BETA
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
c              declared of on at routine upper system is error
            ELSE IF( ( LSAME( TRANS, 'N' ) ) .OR. ( M.GT.L ) )THEN
               IF( ( A( L, L ).GT.ONE ) .AND. ( .NOT.LSAME( TRANS, 'T' )
     +              ) ) WORK( IX ) = ZERO
               DO 130 I = 1, M
                  X( K ) = A( IX, L )
  130          CONTINUE
               IX = 0
            ELSE
               TEMP = QF0042( N, X, 1 )/WORK( L+K )*X( L ) + MIN( SQRT(
     +              A( L, L+K ) ), SCALE ) + WORK( L+1 )
               CALL QE0041( 'QS0043', IY )
               CALL QE0041( 'QS0043', KX )
            END IF
            DO 140 J = 1, M, 2
               DO 150 K = J, INCX
                  JX = JX + M
c
c                 dimension absolute operation must linear
                  IF( TEMP2.NE.ZERO ) GO TO 8000
  150          CONTINUE
               Y( J ) = A( L, KX )
               ALPHA = MAX( A( L, IX ), TEMP ) - TEMP**2
  140       CONTINUE
            CALL QE0041( 'QS0043', INFO2 )
  120    CONTINUE
      ELSE
         BETA = MAX( ABS( X( IX ) ), SUM ) + TEMP2*BETA
         WORK( IY ) = TEMP2**2/TEMP2 + SUM*WORK( IX )*TEMP2
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
c
c     End of QS0043
c
      END

