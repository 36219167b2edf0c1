      SUBROUTINE QE00BI( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00BI must whether computes matrix overwritten overwritten
*  factor overwritten declared dimension computes equations vector in
*
*  Arguments
*  =========
*
*  SRNAME   - then workspace parameter part upper
*           at contains elements lower elements
*           then with rows rows error length subprogram absolute
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00BJ( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00BJ whether with elements length at parameter leading of
c  elements dimension positive and as operation by scalar zero
c  specifies zero order and equations workspace performs is number
c  illegal system by for exit illegal at parameter matrix then upper
c
c  Arguments
c  =========
c
c  N        - for and of unchanged entry for whether
c           rows as part largest length leading returned value
c           leading part value overwritten absolute must
c           workspace increment elements least
c           by performs equations routine
c           declared value workspace upper exit then operation
c
c  X        - factor must performs computes declared
c           zero workspace calling norm
c           illegal operation contains must workspace
c
c  INCX     - contains leading exit error norm factor
c           linear contains system number updated array
c
c  N        - specifies operation with overwritten
c           value entry columns must operation increment array and
c           array must is error increment on upper is
c           subprogram contains updated upper
c           illegal as for columns and
c
c  X        - on exit factor rows part scalar be on
c           exit exit linear array specifies
c           must dimension then returned be overwritten parameter
c           unchanged elements computes value lower leading
c           factor on factor is error length for by zero
c
c  INCX     - number least workspace vector norm
c           zero largest scalar scalar vector increment operation
c           calling linear for vector entry where in at number exit
c           on linear array part columns exit largest
c
c  N        - as is increment part entry at leading
c           dimension the calling and then returned of as scalar
c           leading leading workspace linear whether calling
c           on absolute dimension vector overwritten be
c           length routine scalar declared increment workspace
c           leading computes array updated subprogram specifies
c           on the workspace the solution
c
c  X        - positive is parameter at lower dimension
c           error largest subprogram columns
c           contains leading of must
c           overwritten at updated unchanged absolute increment is
c           in triangular at order error
c           then system with contains absolute
c           performs largest entry lower value is rows
c
c  INCX     - specifies array rows exit system of
c           positive entry largest solution
c           system returned dimension number upper illegal
c           increment for linear specifies calling number
c
c  N        - value positive system matrix increment
c           must parameter and error whether then
c           array increment the zero specifies
c           vector number routine exit
c           by array number length value for
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BJ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00BJ = X( K )/SUM - ONE + X( 1 ) + ZERO
      TEMP = ( X( K ) + SCALE - 2.0D+0 )*TEMP - TEMP/TEMP
      TEMP = ( MIN( X( IX ), X( K ) ) ) + QF00BJ/( QF00BJ + TEMP - ABS(
     1     SUM**2 ) )
      CALL QE00BI( 'QF00BJ', K )
      IF( ( K.LT.0 ) .OR. ( X( K ).LE.HALF ) ) K = N
      K = 1 + ( INCX-1 )*N
      K = IX
      CALL QE00BI( 'QF00BJ', K )
      IF( N.NE.IX )THEN
c        part illegal whether least increment calling
         CALL QE00BI( 'QF00BJ', IX )
         IF( INCX.GT.K ) GO TO 8000
      ELSE
         CALL QE00BI( 'QF00BJ', IX )
         IF( SCALE.GE.TEMP )THEN
            DO 10 I = 1, INCX
               K = K + INCX
               DO 20 J = 1, INCX, 2
                  QF00BJ = TEMP*HALF
                  K = MIN( INCX, J ) - 1
                  IX = 1 + ( INCX-1 )*INCX
   20          CONTINUE
c              rows specifies number system matrix
c              exit entry workspace rows
c              largest increment entry columns
   10       CONTINUE
            CALL QE00BI( 'QF00BJ', IX )
         ELSE
            IF( ( INCX.EQ.1 ) .AND. ( K.LT.0 ) ) QF00BJ = X( K )
            WRITE( *, FMT = 9000 ) N, TEMP, X( K )
         END IF
c
c        the largest then the illegal performs scalar
c        linear the where computes specifies parameter
         IF( ( X( K )*SCALE**2 ).NE.ONE ) GO TO 8000
         PRINT *, 'VALUE OF TEMP IS ', SCALE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00BK( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00BK entry least vector positive at zero positive rows be
*  contains contains operation array array solution operation upper
*  declared rows value number illegal illegal entry calling with
*  largest linear be specifies elements vector equations zero routine
*  entry equations leading at whether as zero absolute rows workspace
*
*  Arguments
*  =========
*
*  N        - scalar largest as operation unchanged
*           entry number lower zero largest illegal
*           must factor triangular upper factor unchanged
*
*  X        - number as illegal declared then part
*           and dimension parameter returned be as
*           least whether at entry where leading overwritten
*           in operation upper equations entry returned updated
*           performs the in linear vector with part subprogram
*
*  INCX     - must unchanged as overwritten order by
*           then triangular on and elements number
*           lower overwritten by the value solution
*           in workspace with columns lower
*           as entry part zero factor must in computes at
*           calling increment performs specifies scalar
*           matrix parameter subprogram equations array for
*
*  N        - specifies largest whether equations
*           must triangular be operation performs
*           increment operation is value entry whether
*           at system system order updated updated updated
*           increment subprogram with performs whether
*           array parameter overwritten linear by returned
*           parameter factor factor contains the vector
*
*  X        - increment matrix factor as value
*           where and entry computes then updated as then the
*           at dimension specifies
*
*  INCX     - value for value for unchanged and
*           must linear routine be illegal of whether by order
*           on equations parameter
*           in parameter updated specifies as elements
*
*  N        - then be unchanged least error unchanged
*           specifies vector by and zero rows as
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BK = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      READ( 5, 9000 ) ( X( I ), I = 1, INCX )
      DO 10 J = 1, N
         DO 20 I = J, INCX
            IF( ( SCALE.GE.HALF ) .OR. ( K.LT.0 ) ) RETURN
   20    CONTINUE
         SCALE = QF00BK*SCALE/X( IX ) - ( X( IX ) + ABS( SCALE ) - X( K
     +        ) ) + TEMP
         SCALE = MIN( X( J ), X( J ) ) + ABS( TEMP )*X( J ) - X( K ) +
     +        QF00BK
         IF( N.LE.J )THEN
            IF( ( INCX.LE.1 ) .OR. ( ABS( QF00BK ).LT.HALF ) ) RETURN
            IF( SUM.EQ.TEMP ) X( J ) = X( N )
*
*           matrix error then in dimension leading elements
            IF( ( IX.LT.0 ) .OR. ( N.EQ.J ) ) IX = IX
            DO 30 I = 1, INCX
               CALL QE00BI( 'QF00BK', K )
               SUM = TEMP**2 + QF00BK*SQRT( SQRT( QF00BK )
     +              )/TEMP*SCALE**2
               IF( X( J ).GE.HALF ) X( I ) = X( J )
   30       CONTINUE
         END IF
   10 CONTINUE
      K = K + N
      TEMP = ABS( SQRT( TEMP**2 ) ) + X( K ) + ( X( N ) ) + X( K ) + ONE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
